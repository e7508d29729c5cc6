#pragma once
// The check-then-write steps every definition window repeats: a refused check is
// shown and the focus goes to the control it is about; a write that the database
// refuses shows the client's message; a question is asked before deleting.

#include <QString>

#include <functional>
#include <type_traits>

class QBoxLayout;
class QDialog;
class QLayout;
class QPushButton;
class QWidget;

namespace form {

// The title of the boxes that show a database error.
QString databaseErrorTitle();

// Shows the pages of tab widgets that hold w.
void reveal(QWidget* w);

// Shows the refusal (error icon) and puts the focus on focus (when given). A refusal
// without a text was told to the user another way (a question) and only moves the focus.
// A focus on a hidden page of a tab widget shows that page first.
void refuse(QWidget* window, const QString& title, const QString& text, QWidget* focus = nullptr);
// For a refusal value with title and text members.
template <class Refusal> void refuse(QWidget* window, const Refusal& r, QWidget* focus = nullptr) {
    refuse(window, r.title, r.text, focus);
}

// Runs work; a db::DbError is shown as the database client's message. True when the
// work ran to its end.
bool attempt(QWidget* window, const std::function<void()>& work);

// A check-then-write step of the logic, which returns an optional refusal (title,
// text and the field it is about): a refusal is shown and the focus goes to
// focusOf(field), a database error is shown as the client's message. True when the
// step passed its checks and wrote.
template <class Step, class FocusOf>
requires std::is_invocable_r_v<QWidget*, FocusOf, int>
bool write(QWidget* window, Step step, FocusOf focusOf) {
    decltype(step()) refused;
    if (!attempt(window, [&] { refused = step(); })) return false;
    if (!refused) return true;
    refuse(window, *refused, focusOf(refused->field));
    return false;
}
// The same with one control to focus whatever the field.
template <class Step> bool write(QWidget* window, Step step, QWidget* focus) {
    return write(window, step, [focus](int) { return focus; });
}

// The Yes/No question asked before a delete ("Uyarı" unless titled); true for Yes.
bool confirm(QWidget* window, const QString& question, const QString& title = QStringLiteral("Uyarı"));

// "Kapa&t": closes the window.
QPushButton* closeButton(QDialog* window);

// The layout of a definition window: the list on the left, the boxes on the right,
// and below them the window's buttons followed by "Kapa&t".
void layOutListAndDetails(QDialog* window, QWidget* list, QLayout* details, QBoxLayout* buttons);

}  // namespace form
