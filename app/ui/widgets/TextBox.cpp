#include "TextBox.h"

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

void refuseDoubleQuote(QWidget* box) { box->installEventFilter(new QuoteFilter(box)); }

TextBox::TextBox(int maxLength, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(maxLength);
    refuseDoubleQuote(this);
}
