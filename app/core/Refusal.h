#pragma once
// A rule that stops a save, change or delete: the message box to show and the box the
// user has to correct. Nothing is written when a check gives a refusal. Every
// subsystem's checks return these.

#include <QString>

#include <optional>

struct Refusal {
    QString title;
    QString text;
    int field = 0;  // which input the check is about; each rule set numbers its own
};

using Check = std::optional<Refusal>;

namespace titles {
inline const QString kMissing = QStringLiteral("Eksik Alan Bilgisi");
inline const QString kNameClash = QStringLiteral("Alan Adı Çakışması");
}  // namespace titles
