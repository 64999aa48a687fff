// The framework's own side: the Qt-bearing headers and the test hooks. The program sees the
// framework only through the public headers one folder up; a program file that reaches in
// here stops at this line instead of coming to depend on what the framework hides.
#pragma once

// Only a target whose include path reaches framework/internals/ finds the header below: the
// framework's own, and those that link korva_framework_internals. The test names it for a
// plain message; the include itself is the fence, which no macro a file defines (not even
// one that redefines __has_include) and no way of naming this header gets past.
#if !__has_include(<korva_framework_internals.h>)
#error "a private header of the framework; include the public one in framework/ instead"
#endif
#include <korva_framework_internals.h>  // not found: a private header of the framework
