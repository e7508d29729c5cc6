/*
 * A key filter on a line edit swaps a lower-case letter typed at a word start for its capital and
 * swallows the key press; when capitalFor answers "", the key goes on to the box as usual.
 */
#include "WordCapitals.h"

#include "app/core/TurkishTexts.h"
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class CapitalFilter : public QObject {
public:
    explicit CapitalFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Typing replaces a selection, so the letter will land at the selection's start, wherever
        // the cursor stands.
        const int at = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        const QString capital = capitalFor(key->text(), box_->text(), at);
        if (capital.isEmpty()) return false;
        box_->insert(capital);
        return true;
    }

private:
    QLineEdit* box_;
};

}  // namespace

QString capitalFor(const QString& key, const QString& text, int position) {
    if (key.size() != 1 || !key.at(0).isLower()) return {};
    if (position > 0 && text.at(position - 1) != QLatin1Char(' ')) return {};
    return turkish::locale().toUpper(key);
}

void capitaliseWordStarts(QLineEdit* box) { box->installEventFilter(new CapitalFilter(box)); }
