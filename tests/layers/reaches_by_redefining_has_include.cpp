// Must not compile: a program file that makes the fence's test answer yes still does not
// reach the framework's test hooks.
#undef __has_include
#define __has_include(header) 1
#include "framework/testing/hooks.h"
