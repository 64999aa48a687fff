// Must not compile: the program may not include the framework's Qt side.
#include "framework/qt/platform/native.h"
