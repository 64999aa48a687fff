// Must not compile: naming the header by its path from here, past the include path, does not
// reach the framework's Qt side either.
#include "../../framework/qt/platform/native.h"
