# The file-system layout that Linux packagers expect: only the program in bin/, its help
# page with the page's pictures under share/doc/korva/ (where the installed program looks,
# from its own folder), the desktop entry, the icon in the hicolor theme and the AppStream
# metainfo. In the build tree the help page is copied beside the program, where the
# program looks first.
include(GNUInstallDirs)

file(GLOB korva_screenshots CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/mode-*.png)
set(korva_help_files
  ${CMAKE_CURRENT_SOURCE_DIR}/docs/korva.html
  ${CMAKE_CURRENT_SOURCE_DIR}/docs/korva.png
  ${korva_screenshots})

add_custom_target(korva_help ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${korva_help_files} $<TARGET_FILE_DIR:korva>
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/docs/buttons $<TARGET_FILE_DIR:korva>/buttons
  COMMENT "Copying the help page beside the program"
  VERBATIM)

# The program derives this folder from its own path: keep the two in step.
set(korva_help_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/korva)
install(TARGETS korva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${korva_help_files} DESTINATION ${korva_help_dir})
install(DIRECTORY docs/buttons DESTINATION ${korva_help_dir})
install(FILES resources/korva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/io.github.korva.Korva.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon at the sizes that launchers, panels and menus ask for: the 32-pixel art as it is
# and its whole multiples, the small drawings at 16 and 24 pixels, the 24 doubled for 48,
# and the same picture as SVG for any other size.
install(FILES docs/korva.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
foreach(size 16 24 48 64 128 256)
  install(FILES docs/icons/korva-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME korva.png)
endforeach()
install(FILES docs/icons/korva.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
