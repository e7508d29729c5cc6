#include "TextBox.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

class QuoteFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        return static_cast<QKeyEvent*>(e)->text().contains(QLatin1Char('"'));
    }
};

}  // namespace

void refuseDoubleQuote(QWidget* box) {
    auto* filter = new QuoteFilter(box);
    box->installEventFilter(filter);
    // An editable list types into its own text box, which may hold the focus.
    if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit())
        list->lineEdit()->installEventFilter(filter);
}

TextBox::TextBox(int maxLength, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(maxLength);
    refuseDoubleQuote(this);
}
