# The help page goes beside the program, where Help, Help looks for it (the program's own
# path with ".html"), together with its pictures; the desktop entry and the icon go where a
# Linux desktop finds them.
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

install(TARGETS korva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${korva_help_files} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY docs/buttons DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/korva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES docs/korva.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
