// A container that keeps the keyboard while the child the keys act on changes, told to a
// screen reader as AT-SPI's own way has it: the container focused, and each change of its
// active descendant. Qt's bridge to AT-SPI passes neither on, so they go over the bridge's
// own connection to the accessibility bus, as it would send them. Framework sources only.
#pragma once

#include "framework/qt/private.h"

class QWidget;

namespace fw {

// The container has the keys (or no longer has them): its reading says it is focused, and a
// reader is told of the change.
void TellKeysHeld(QWidget* container, bool held);
// The keys now act on this child of the container, which holds the keys.
void TellActiveDescendant(QWidget* container, QWidget* child);
// Whether the container holds the keys, as its reading says.
bool HoldsKeys(const QWidget* container);

}  // namespace fw
