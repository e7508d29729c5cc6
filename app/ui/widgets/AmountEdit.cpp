/*
 * Turns amounts into Turkish text and back, and reports when the focus leaves the box. The
 * validator limits only characters and length, so text such as ".." can be typed and value() then
 * gives none, as it does for an empty box.
 */
#include "AmountEdit.h"

#include "LeavingFocus.h"

#include "app/core/TurkishTexts.h"
#include <QRegularExpressionValidator>

AmountEdit::AmountEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]{0,20}")), this));
    setAlignment(Qt::AlignRight);
}

QString AmountEdit::format(double v) {
    // 1234.5 becomes "1.234,50" and then "1.234,5"; 100 becomes "100,00", "100," and at last
    // "100".
    QString s = turkish::locale().toString(v, 'f', 2);
    const QChar decimal = turkish::locale().decimalPoint().at(0);
    while (s.endsWith(QLatin1Char('0')) && s.contains(decimal)) s.chop(1);
    if (s.endsWith(decimal)) s.chop(1);
    return s;
}

std::optional<double> AmountEdit::parse(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // The Turkish reading goes first, so "1.234" is 1234; "1.5" fails there as a misplaced group
    // and is read as 1.5 below.
    double v = turkish::locale().toDouble(t, &ok);
    if (ok) return v;
    v = QLocale::c().toDouble(t, &ok);
    if (ok) return v;
    return std::nullopt;
}

std::optional<double> AmountEdit::value() const { return parse(text()); }

void AmountEdit::setValue(double v) { setText(format(v)); }

void AmountEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (leavesTheBox(e)) emit left();
}
