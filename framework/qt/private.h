// The framework's own side: the Qt-bearing headers and the test hooks. The program sees the
// framework only through the public headers one folder up; a program file that reaches in
// here stops at this line instead of coming to depend on what the framework hides.
#pragma once

#if !__has_include(<korva_framework_internals.h>)
#error "a private header of the framework; include the public one in framework/ instead"
#endif
