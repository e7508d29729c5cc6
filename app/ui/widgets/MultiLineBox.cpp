/*
 * Typing and pasting are both measured against room(), which counts the selection as free because
 * new text replaces it.
 */
#include "MultiLineBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

MultiLineBox::MultiLineBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength) {
    // Tab leaves the box instead of typing a tab character.
    setTabChangesFocus(true);
}

int MultiLineBox::room() const {
    const QTextCursor c = textCursor();
    // With a limit of 100, 98 characters and 5 of them selected, 100 - (98 - 5) leaves 7.
    return maxLength_ - (int(toPlainText().size()) - (c.selectionEnd() - c.selectionStart()));
}

void MultiLineBox::keyPressEvent(QKeyEvent* e) {
    const bool newLine = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString typed = newLine ? QStringLiteral("\n") : e->text();
    // Backspace and the arrow keys yield no printable text, so they still work in a full box.
    const bool inserts = newLine || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && !(e->modifiers() & Qt::ControlModifier) && int(typed.size()) > room()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    // Text set by the program may exceed the limit and make room() negative; left() would then
    // return the whole paste.
    const int fits = std::max(0, room());
    textCursor().insertText(source->text().left(fits));
    ensureCursorVisible();
}
