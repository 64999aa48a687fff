/*
 * Reports a failed check and ends the process: stderr is flushed first because abort need not do
 * it, and AssertValidObject never reaches a null object's AssertValid.
 */
#include "framework/assertions.h"

#include <cstdio>
#include <cstdlib>

#include "framework/object.h"

namespace fw {

void AssertFailed(const char* file, int line, const char* expression) {
    std::fprintf(stderr, "%s(%d) : assertion failed: %s\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}

void AssertValidObject(const CObject* object, const char* file, int line) {
    if (!object) AssertFailed(file, line, "a valid object, not null");
    object->AssertValid();
}

}  // namespace fw
