# cmake -DLICENSE_FILE=... -DOUTPUT=... -DNAME=... -P copyright.cmake
# Writes the package's copyright file in Debian's machine-readable format from the licence at
# the root, so that the two never say different things. The licence is MIT, which Debian
# calls Expat; its text goes in whole, each line indented and each blank line a lone ".".
file(READ "${LICENSE_FILE}" licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "${LICENSE_FILE}: not the MIT licence with one copyright line")
endif()
set(holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE "${OUTPUT}.new"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}

Files: *
Copyright: ${holders}
License: Expat
 ${terms}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
