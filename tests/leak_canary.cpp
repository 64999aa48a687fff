// Leaks one of the program's own objects while the real program runs. The leak check
// must report it, with this file's frame; otherwise a suppression has grown wide enough
// to hide the program's leaks too.
#include <gtest/gtest.h>

#include "harness/korva_session.h"
#include "scene/shape.h"

namespace {

[[gnu::noinline]] void LeakOnePointOfTheProgram() {
    static_cast<void>(new CPoint3D(1.0, 2.0, 3.0));
}

}  // namespace

TEST(LeakCheck, ALeakOfTheProgramsOwnIsReported) {
    KorvaSession korva;
    LeakOnePointOfTheProgram();
}
