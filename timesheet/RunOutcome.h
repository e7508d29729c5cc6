#pragma once
// How a timesheet run ended, with the message to show when it refused its input.

#include <QString>

namespace timesheet {

struct RunOutcome {
    enum Kind {
        Completed,  // the run's changes are stored
        Refused,    // the input was refused with the message; nothing changed
        Stopped,    // stopped on request; nothing of the run is stored
    };
    Kind kind = Completed;
    QString title;    // of the refusal message
    QString message;
    int persons = 0;  // persons computed
    QString logError; // why the activity log could not be written; empty when it was

    static RunOutcome refused(const QString& title, const QString& message) {
        RunOutcome o;
        o.kind = Refused;
        o.title = title;
        o.message = message;
        return o;
    }
};

namespace messages {

inline const QString kDateTitle = QStringLiteral("Tarih Hatası");
inline const QString kDateOrder =
    QStringLiteral("Bitiş tarihi başlangıç tarihinden büyük olamaz. Lütfen tarih bilgilerini düzeltiniz..!");
inline const QString kCardOrder =
    QStringLiteral("Kart no başlangıç Kart no bitişten büyük olamaz. Lütfen Kart no bilgilerini düzeltiniz..!");

}  // namespace messages

}  // namespace timesheet
