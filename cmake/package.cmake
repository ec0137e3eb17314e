# Installing and packaging the game. `cmake --install` puts the binary in bin/ and its data beside it
# in share/nubo/ (found relative to the binary, so an installed game starts from any folder), with its
# desktop entry and icon; `cpack` makes a Debian package of the same files.
include(GNUInstallDirs)

# The icon is baked from its SVG at each size a desktop asks for.
set(NUBO_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/desktop/nubo.svg)
set(NUBO_ICON_SIZES 32 48 64 128 256)
set(icons)
foreach(size IN LISTS NUBO_ICON_SIZES)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/nubo.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND nubo-bake-icon ${NUBO_ICON_SVG} ${size} ${icon}
    DEPENDS ${NUBO_ICON_SVG} nubo-bake-icon
    COMMENT "Baking icon ${size}"
    VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(bake_icons ALL DEPENDS ${icons})
install(FILES ${NUBO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/nubo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(TARGETS nubo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What the game reads at run time: the data files (rigs read their SVGs), and the baked atlases and
# sounds. Sound recipes, the icon's sources and the build's own files stay behind.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nubo/assets
        PATTERN CMakeLists.txt EXCLUDE PATTERN audio EXCLUDE PATTERN desktop EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nubo/baked)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nubo)
set(CPACK_PACKAGE_VENDOR "The Nubo developers")
set(CPACK_PACKAGE_CONTACT "The Nubo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling platform game for touch screens")
set(CPACK_PACKAGE_DESCRIPTION
    "A small hero runs, jumps, swims and shoots through six worlds, past creeps and bosses. Played with a finger, the mouse or the keyboard.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links come from dpkg-shlibdeps; what it opens by name is listed here: the
# fonts it draws text with and the OpenGL it draws through.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
