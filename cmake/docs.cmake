# The manual page as it is written: a package compresses it as its distribution does
# (dh_compress for Debian's), and man reads it either way.
install(FILES docs/korva.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
