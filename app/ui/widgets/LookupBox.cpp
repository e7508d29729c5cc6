/*
 * A combo box that keeps each code as the data of its item, so choices are read and set by code
 * while names are displayed. Index -1 stands for no choice.
 */
#include "LookupBox.h"

#include <QKeyEvent>

LookupBox::LookupBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
}

void LookupBox::setItems(const std::vector<CodeName>& items) {
    clear();
    for (const CodeName& item : items) addItem(item.name, item.code);
    // Qt makes the first item added to an empty box current, so the choice is cleared after
    // filling.
    clearChoice();
}

std::optional<int> LookupBox::currentCode() const {
    if (currentIndex() < 0) return std::nullopt;
    return currentData().toInt();
}

// findData gives -1 for an unknown code, the same index as no choice.
void LookupBox::selectCode(std::optional<int> code) { setCurrentIndex(code ? findData(*code) : -1); }

void LookupBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Space || e->key() == Qt::Key_Delete) {
        clearChoice();
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}
