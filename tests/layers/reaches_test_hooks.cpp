// Must not compile: the program may not include the framework's test hooks.
#include "framework/testing/testing.h"
