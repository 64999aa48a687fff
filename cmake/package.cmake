# `cpack -G DEB` in a build tree: a Debian package of the installed layout, whose library
# dependencies dpkg-shlibdeps reads from the program itself.
set(CPACK_PACKAGE_NAME korva)
set(CPACK_PACKAGE_VENDOR "Korva")
set(CPACK_PACKAGE_CONTACT "Korva maintainers <maintainers@users.noreply.c-seed-887c34fb.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bezier surface viewer")
# Wrapped as Debian's control file wants it: CPack indents each line, and a blank line
# becomes a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION [[
Korva shows Bezier surfaces with OpenGL in one window. Add 3-D points by
clicking, look at a cylinder-like and a bicubic surface, turn, enlarge and
shrink the scene, and bend a flat bicubic patch by dragging the points of
its control net, as a wireframe, shaded, or shaded with a texture.

It runs on X11 and natively on Wayland, and comes with a user's guide.]])
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# A stripped install (CPack's) also drops the compilers' note and the bare .note section,
# as Debian's own packages do: plain strip keeps them.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:korva>\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time rather than links: Qt's window-system plugins, without
# which no window opens. The help page opens through xdg-open when it is there. The view's
# Wayland surface is reached through Qt's platform interface, which holds only for the Qt
# the program was built with, as Debian's packages that use it say.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-base-abi (= ${Qt6_VERSION})")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
