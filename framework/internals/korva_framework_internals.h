// Found only by the targets that link korva_framework_internals, whose include path alone
// holds this folder: framework/qt/private.h includes it, and a program file, which can
// define any macro but cannot change its own include path, cannot make it found.
#pragma once
