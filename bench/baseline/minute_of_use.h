// Both sides of the memory figure repeat their round of use for the same wall-clock
// minute, so that slow growth has the time to show.
#pragma once

#include <QElapsedTimer>

template <typename Round>
void RepeatForAMinute(Round&& round) {
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; clock.elapsed() < 60'000; ++n) round(n % 10);
}
