/*
 * Shared steps for definition windows: running database work, showing errors and refusals, moving
 * the focus and laying out the controls. attempt() turns a db::DbError into a message and false,
 * while refuse() shows its text and then uses reveal() to bring the control into view before
 * focusing it.
 */
#include "Form.h"

#include "app/ui/Desktop.h"
#include "data/DbError.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

namespace form {

QString databaseErrorTitle() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Veri Tabanı Hatası") : name;
}

void reveal(QWidget* w) {
    // A page's parent is the tab widget's inner stack, so the tab widget itself is two parents up.
    // The walk goes on to the top, which also opens the outer pages of nested tab widgets.
    for (QWidget* page = w; page; page = page->parentWidget())
        if (auto* tabs =
                qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
}

void refuse(QWidget* window, const QString& title, const QString& text, QWidget* focus) {
    if (!text.isEmpty()) desk::error(window, title, text);
    if (!focus) return;
    reveal(focus);
    focus->setFocus(Qt::OtherFocusReason);
}

bool attempt(QWidget* window, const std::function<void()>& work) {
    try {
        // Only db::DbError is caught; another exception passes on to the caller.
        work();
        return true;
    } catch (const db::DbError& e) {
        desk::error(window, databaseErrorTitle(), e.message());
        return false;
    }
}

bool confirm(QWidget* window, const QString& question, const QString& title) {
    return desk::askDefaultNo(window, title, question);
}

QPushButton* closeButton(QDialog* window) {
    auto* b = new QPushButton(QStringLiteral("Kapa&t"), window);
    b->setObjectName(QStringLiteral("closeButton"));
    // Without this, Enter in another control of the dialog could press this button.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, window, &QDialog::accept);
    return b;
}

void layOutListAndDetails(QDialog* window, QWidget* list, QLayout* details, QBoxLayout* buttons) {
    auto* body = new QHBoxLayout;
    // Spare width is shared 2 to 3: of 1000 pixels, about 400 go to the list and 600 to the
    // details, size limits allowing.
    body->addWidget(list, 2);
    body->addLayout(details, 3);
    buttons->addWidget(closeButton(window));
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

}  // namespace form
