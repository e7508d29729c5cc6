/*
 * Turns the date and card texts of a command line into RunArguments. A bad input does not throw
 * but leaves a message in error, so callers must look there before using the rest.
 */
#include "CommandLineRun.h"

#include "app/core/TimeValues.h"

#include <QRegularExpression>

namespace timesheet {

namespace {

constexpr int kCardWidth = 5;

QString padded(const QString& card) {
    // An empty card stays empty and does not become "00000"; "101" becomes "00101".
    return card.isEmpty() ? card : card.rightJustified(kCardWidth, QLatin1Char('0'));
}

}  // namespace

RunArguments readRunArguments(const QString& from, const QString& to, const QString& cardFrom, const QString& cardTo) {
    RunArguments a;
    a.from = TimeValues::parseDate(from);
    a.to = TimeValues::parseDate(to);
    // The limit of five digits must agree with kCardWidth.
    static const QRegularExpression card(QStringLiteral("^[0-9]{0,5}$"));
    const QString cardFromText = cardFrom.trimmed(), cardToText = cardTo.trimmed();
    // Only the first problem is reported.
    if (!a.from.isValid()) a.error = QStringLiteral("--from tarihi geçersiz: \"%1\" (biçim GG.AA.YYYY)").arg(from);
    else if (!a.to.isValid()) a.error = QStringLiteral("--to tarihi geçersiz: \"%1\" (biçim GG.AA.YYYY)").arg(to);
    else if (!card.match(cardFromText).hasMatch() || !card.match(cardToText).hasMatch())
        a.error = QStringLiteral("Kart numarası en çok beş rakamdır: %1 %2").arg(cardFrom, cardTo).trimmed();
    a.persons.cardFrom = padded(cardFromText);
    a.persons.cardTo = padded(cardToText);
    return a;
}

}  // namespace timesheet
