// The assertions as a release build compiles them, beside a debug build of the tests.
#ifndef NDEBUG
#define NDEBUG
#endif
#include "framework/assertions.h"

int OperandsEvaluatedByReleaseAssertions() {
    int evaluated = 0;
    ASSERT(++evaluated == 0);
    ASSERT_VALID((++evaluated, static_cast<const CObject*>(nullptr)));
    return evaluated;
}
