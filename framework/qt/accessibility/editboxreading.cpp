/*
 * Gives a marked QLineEdit a text reading with value, state, caret, selection and editing, asked
 * of the box at every call so that nothing here can go stale. ReadAsEditBox sets the mark and
 * installs the factory, which wraps marked boxes alone. Edits by offset all end in replaceText,
 * and queries by character, word or line all end in Span, which applies one of the rules from
 * textspans. Offsets count UTF-16 units, as QString does.
 */
#include "framework/qt/accessibility/editboxreading.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <string_view>

#include "framework/qt/accessibility/accessiblefactory.h"
#include "framework/rules/textspans.h"

namespace {

constexpr char kEditBox[] = "korvaEditBox";

class EditBoxReading : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditBoxReading(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Qt reaches the text interfaces only through this call. Each cast must name its base before
    // the pointer becomes void*, since with several bases their addresses within the object
    // differ.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // The read-only check is needed here because QLineEdit::setText changes even a read-only
        // box.
        if (t == QAccessible::Value && !Box()->isReadOnly()) Box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override {
        // The second argument of mid is a length: offsets 2 to 5 take 3 characters from position
        // 2.
        return Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, numbered 0; for any other index, or with nothing
        // selected, both offsets stay 0.
        if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
    // With room for a single selection, adding one replaces the current one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        // The length may be negative: offsets 5 to 2 give -3, which selects backwards and leaves
        // the caret at 2.
        Box()->setSelection(startOffset, endOffset - startOffset);
    }
    // Where a character lies, as the box's font places it from the start of its text.
    QRect characterRect(int offset) const override {
        const QString text = Box()->text();
        // The position after the last character is a valid caret place but holds no character, so
        // it gets an empty rectangle.
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics = Box()->fontMetrics();
        const QRect room = Box()->contentsRect() - Box()->textMargins();
        const int x = room.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, room.top(), metrics.horizontalAdvance(text.at(offset)), room.height());
        return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The box keeps its caret in view, so scrolling means moving it. The second move decides
        // where it rests, at startIndex, and any selection is dropped.
        Box()->setCursorPosition(endIndex);
        Box()->setCursorPosition(startIndex);
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        // An empty attribute string for a single run that spans the whole text.
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Span(fw::SpanBefore, offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Span(fw::SpanAt, offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Span(fw::SpanAfter, offset, type, start, end);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Box()->isReadOnly()) return;
        const QString old = Box()->text();
        // Out-of-range offsets change nothing. Equal offsets are an insertion, and both at the
        // text's size append.
        if (startOffset < 0 || endOffset < startOffset || endOffset > old.size()) return;
        // Replacing 1 to 3 of "abcd" with "X" joins "a", "X" and "d". As setText leaves the caret
        // at the end, the next line puts it after the new text, at 1 + 1 = 2.
        Box()->setText(old.left(startOffset) + text + old.mid(endOffset));
        Box()->setCursorPosition(static_cast<int>(startOffset + text.size()));
    }

private:
    using SpanRule = fw::TextSpan (*)(std::u16string_view, int, fw::TextUnit);

    // The cast holds because the factory builds a reading only from an object that qobject_cast
    // found to be a QLineEdit.
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    // -2 is the caret and -1 the end of the text, as readers ask.
    QString Span(SpanRule rule, int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
        // Held in a local because the view handed to the rule points into this string's buffer.
        const QString text = Box()->text();
        if (offset == -2) offset = Box()->cursorPosition();
        if (offset == -1) offset = static_cast<int>(text.size());
        // Line is also the answer for the remaining boundary types, such as sentence and
        // paragraph.
        fw::TextUnit unit = fw::TextUnit::Line;
        if (type == QAccessible::CharBoundary) unit = fw::TextUnit::Character;
        if (type == QAccessible::WordBoundary) unit = fw::TextUnit::Word;
        const fw::TextSpan span = rule(
            std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())),
            offset, unit);
        *start = span.start;
        *end = span.end;
        return text.mid(span.start, span.end - span.start);
    }
};

QAccessibleInterface* EditBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    // Line edits without the mark get null here and keep Qt's own reading.
    return box && box->property(kEditBox).toBool() ? new EditBoxReading(box) : nullptr;
}

}  // namespace

namespace fw {

void ReadAsEditBox(QLineEdit* box) {
    InstallAccessibleFactoryOnce<EditBoxFactory>();
    // Mark the box before anything asks for its reading: Qt caches one interface per object, so a
    // box first read unmarked would keep the plain one.
    box->setProperty(kEditBox, true);
}

}  // namespace fw
