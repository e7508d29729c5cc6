#pragma once
// Text boxes of the definition windows: at most the width of the column the text goes
// into, and the double-quote key is refused. A text that holds a double quote can
// still arrive by other ways (pasted, imported) and is stored as it is.

#include <QLineEdit>

class QWidget;

// Makes a text box (or an editable combo box) refuse the double-quote key.
void refuseDoubleQuote(QWidget* box);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(int maxLength, QWidget* parent = nullptr);
};
