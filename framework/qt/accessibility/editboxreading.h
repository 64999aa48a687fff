// A dialog's edit box as a reader reads it: its text, caret and selection as Qt's own line
// edit tells them, and its words, characters and line by the framework's own spans. Qt 6.4's
// word boundaries loop for good at the start of a text such as "-0.3", and a reader asks for
// that word as its user moves by word, so the box answers those questions itself.
#pragma once

#include "framework/qt/private.h"

class QLineEdit;

namespace fw {

// Marked before the box is shown, so that a reader never meets it read otherwise.
void ReadAsEditBox(QLineEdit* box);

}  // namespace fw
