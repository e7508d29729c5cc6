#include "CommandLineRun.h"

#include "app/core/TimeValues.h"

#include <QRegularExpression>

namespace timesheet {

RunArguments readRunArguments(const QString& from, const QString& to, const QString& cardFrom, const QString& cardTo) {
    RunArguments a;
    a.from = TimeValues::parseDate(from);
    a.to = TimeValues::parseDate(to);
    a.persons.cardFrom = cardFrom.trimmed();
    a.persons.cardTo = cardTo.trimmed();
    static const QRegularExpression card(QStringLiteral("^[0-9]{0,5}$"));
    const auto dateError = [](const char* option, const QString& given) {
        return QStringLiteral("%1 için geçersiz tarih \"%2\": tarih GG.AA.YYYY biçiminde verilir (örnek: 05.03.2026)")
            .arg(QLatin1String(option), given);
    };
    if (!a.from.isValid())
        a.error = dateError("--from", from);
    else if (!a.to.isValid())
        a.error = dateError("--to", to);
    else if (!card.match(a.persons.cardFrom).hasMatch() || !card.match(a.persons.cardTo).hasMatch())
        a.error = QStringLiteral("Kart numarası en çok beş rakamdır: %1 %2").arg(cardFrom, cardTo).trimmed();
    return a;
}

TextProgress::~TextProgress() { clearLine(); }

void TextProgress::personsDone(int n) {
    persons_ = n;
    showGauges(true);
}

void TextProgress::daysDone(int n) {
    days_ = n;
    showGauges(false);
}

void TextProgress::memo(const QString& line) {
    clearLine();
    out_ << line << '\n';
    out_.flush();
}

void TextProgress::showGauges(bool now) {
    if (!terminal_) return;
    if (!now && lineShown_ && sinceShown_.isValid() && sinceShown_.elapsed() < 100) return;
    out_ << "\r\033[KPersonel " << persons_ << "/" << personsMax_;
    if (daysMax_ > 0) out_ << "  Gün " << days_ << "/" << daysMax_;
    out_.flush();
    lineShown_ = true;
    sinceShown_.start();
}

void TextProgress::clearLine() {
    if (!lineShown_) return;
    out_ << "\r\033[K";
    out_.flush();
    lineShown_ = false;
}

QString refusalText(const RunOutcome& o) { return o.title + QStringLiteral(": ") + o.message; }

}  // namespace timesheet
