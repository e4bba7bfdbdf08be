# The few kinds of target that the project has.

# What every target that uses Qt shares: the include root, the libraries and one precompiled header. The header names
# what it holds by angle brackets alone, so that it reads the same in every clone.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "// Carries the precompiled header.\n")
add_library(quillby_common STATIC ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_include_directories(quillby_common PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quillby_common PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick fmt::fmt)
target_compile_definitions(quillby_common PUBLIC QT_NO_KEYWORDS)
target_precompile_headers(quillby_common PRIVATE
    <QColor> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QMap> <QPointer>
    <QQmlComponent> <QQmlEngine> <QQmlListProperty> <QQuickItem> <QSet> <QUrl> <QVariant> <QVector2D> <QVector3D>
    <fmt/format.h> <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <random>
    <ranges> <set> <span> <stdexcept> <unordered_map> <variant> <vector>)

function(quillby_use_common target)
    target_link_libraries(${target} PUBLIC quillby_common)
    target_precompile_headers(${target} REUSE_FROM quillby_common)

    # moc runs again only when a file that it already knows changes, so it would miss a new header.
    get_target_property(sources ${target} SOURCES)
    if(NOT sources STREQUAL "${QUILLBY_SOURCES_OF_${target}}")
        set(QUILLBY_SOURCES_OF_${target} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# Sets `result` to the C++ files under FOLDERS, less those whose path begins with one of EXCLUDE.
function(quillby_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE")
    set(found)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
        list(APPEND found ${files})
    endforeach()
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "^${excluded}")
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A layer of the app: the static library quillby_<name>. With MODULE, its types form the QML module Quillby.<MODULE>.
function(quillby_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE" "FOLDERS;EXCLUDE;LINKS")
    set(target quillby_${name})
    quillby_sources(sources FOLDERS ${arg_FOLDERS} EXCLUDE ${arg_EXCLUDE})
    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    quillby_use_common(${target})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    set_property(GLOBAL APPEND PROPERTY QUILLBY_LAYERS ${target})
    if(NOT arg_MODULE)
        return()
    endif()

    get_property(lower_modules GLOBAL PROPERTY QUILLBY_MODULES)
    qt_add_qml_module(${target}
        URI Quillby.${arg_MODULE} VERSION 1.0
        OUTPUT_DIRECTORY ${QUILLBY_SHARE_DIR}/qml/Quillby/${arg_MODULE}
        DEPENDENCIES QtQuick ${lower_modules}
        NO_PLUGIN NO_LINT NO_CACHEGEN NO_IMPORT_SCAN)
    set_property(GLOBAL APPEND PROPERTY QUILLBY_MODULES Quillby.${arg_MODULE})

    # The generated registration code includes headers by their base names.
    list(TRANSFORM sources REPLACE "(.*)/[^/]*$" "${CMAKE_CURRENT_SOURCE_DIR}/\\1" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTY INCLUDE_DIRECTORIES ${header_folders})
endfunction()

# Links the whole app into an executable. Templates name types that no code refers to, so every layer goes in whole.
function(quillby_link_app target)
    get_property(layers GLOBAL PROPERTY QUILLBY_LAYERS)
    quillby_use_common(${target})
    target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${layers} -Wl,--no-whole-archive)
endfunction()

# The loader reads the table of a program's relocations at every start, and it stays resident; packed, it is a tenth of
# the size. mold does not yet tell the C library that the table is packed, so the app and its benchmark are linked with
# the GNU linker.
function(quillby_pack_relocations target)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
endfunction()
