// Qt keeps the accessibility factories it is given for the life of the process and cannot
// drop one, so each of ours is installed once, when the first widget it reads is made.
#pragma once

#include "framework/qt/private.h"

#include <QAccessible>

namespace fw {

template <QAccessible::InterfaceFactory factory>
void InstallAccessibleFactoryOnce() {
    // Outside the runtime: a process-wide registration, which no new runtime could undo.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

}  // namespace fw
