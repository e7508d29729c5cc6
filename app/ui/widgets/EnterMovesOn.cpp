/*
 * An event filter on a window and the widgets below it turns a plain Enter into a Tab key press
 * sent to the window. installEnterMovesOn makes the filter a child of the window, so Qt deletes it
 * together with the window. Each ChildAdded event extends the watch to widgets added later.
 */
#include "EnterMovesOn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace {

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QWidget* window) : QObject(window), window_(window) {}

    void watch(QObject* o) {
        o->installEventFilter(this);
        for (QObject* child : o->children())
            if (child->isWidgetType()) watch(child);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            // The child may still be under construction when this event arrives; isWidgetType()
            // already answers then, while a cast to its final class could fail.
            QObject* child = static_cast<QChildEvent*>(e)->child();
            if (child->isWidgetType()) watch(child);
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Enter on the number pad carries KeypadModifier and counts as plain; Shift+Enter or
        // Ctrl+Enter goes through untouched.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // An ignored key press travels up to parents that are watched too, so only the focused
        // widget's turn counts.
        if (!w || w != QApplication::focusWidget()) return false;
        if (w->window() != window_) return false;
        // A focused push button is pressed, whether or not it is the default one.
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->isEnabled()) button->click();
            return true;
        }
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return false;
        // The window moves the focus on as it does for Tab.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The window is watched as well, so this event comes back through the filter and leaves at
        // the Enter test, without a loop.
        QApplication::sendEvent(window_, &tab);
        return true;
    }

private:
    QWidget* window_;
};

}  // namespace

void installEnterMovesOn(QWidget* window) { (new EnterFilter(window))->watch(window); }
