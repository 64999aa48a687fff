// What a screen reader gets of the view: a named graphic whose description says what it
// shows. Framework sources only.
#pragma once

#include "framework/qt/private.h"

class CView;
class QWidget;

namespace fw {

// The widget that holds the view's window reads as the view.
void ReadAsView(QWidget* holder, CView* view);

// Tells a reader the view's description changed, when it did since the last call: after each
// paint, and after each idle pass, since a tool changes the words without a paint.
void TellViewDescription(CView* view);

}  // namespace fw
