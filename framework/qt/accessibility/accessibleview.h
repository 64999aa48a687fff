// What a screen reader gets of the view: a named graphic whose description says what it
// shows. Framework sources only.
#pragma once

#include "framework/qt/private.h"

class CView;
class QWidget;

namespace fw {

// The widget that holds the view's window reads as the view.
void ReadAsView(QWidget* holder, CView* view);

// Tells a reader the view's description changed, when it did since the last call. The idle
// pass that follows every input calls it: whatever changed the words came with input, and a
// tool changes them without a paint.
void TellViewDescription(CView* view);

}  // namespace fw
