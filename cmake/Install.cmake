# What `cmake --install` copies. The app finds its files from its executable's folder, at ../share/quillby and
# ../lib/quillby, so the folders are fixed rather than taken from GNUInstallDirs, whose lib folder may be multiarch.

install(TARGETS quillby quillby-backend RUNTIME DESTINATION bin)
install(TARGETS quillby_video LIBRARY DESTINATION lib/quillby)

# The share folder, less what the build links in from the sources: assets/CMakeLists.txt installs those.
install(DIRECTORY ${QUILLBY_SHARE_DIR}/ DESTINATION share/quillby
    REGEX "/share/quillby/(resources|qml/Quillby/(Kit|Characters)/.*)$" EXCLUDE)

# What the local backend serves, so that an installed app can be tried without a build folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bundles/ DESTINATION share/quillby/bundles)
