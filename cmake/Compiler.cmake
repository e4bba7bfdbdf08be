# Compiler, linker and cache settings for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Quillby needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: g++ 12 destroys "
        "temporaries inside co_await twice. Use ./run, or delete the build folder and run 'cmake --preset release'.")
endif()

option(QUILLBY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
if(CMAKE_CXX_FLAGS_DEBUG STREQUAL "-g" AND NOT CMAKE_BINARY_DIR MATCHES "/debug$")
    set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/quillby)
# Laid out as it is installed, so that the app finds its files beside its executable in both places.
set(QUILLBY_SHARE_DIR ${CMAKE_BINARY_DIR}/share/quillby)

add_compile_options(
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -fPIC -pthread -ffunction-sections -fdata-sections
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -pthread LINKER:--gc-sections LINKER:--as-needed)

if(QUILLBY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The compiler cache hits from any clone at any path, as cmake/compile explains. Files that use the precompiled header
# name it alone, by a path that ccache makes relative, where CMake would also include its source by an absolute path.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile ${CMAKE_SOURCE_DIR} ${CCACHE})
endif()
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
