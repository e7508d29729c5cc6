/*
 * Checks that the minute start and count typed for a terminal profile are whole numbers, stopping
 * at the first box that fails.
 */
#include "TerminalMinutes.h"

namespace terminalprofiles {

Check checkMinutes(const Profile& p) {
    const struct {
        const QString& text;
        const char* box;
        MinuteField field;
    } boxes[] = {{p.minuteStart, "Başlangıç Karekteri", MinuteStart}, {p.minuteCount, "Kaç Tane", MinuteCount}};
    for (const auto& b : boxes) {
        bool whole = false;
        // The number itself is dropped; blanks around it are accepted, an empty box is not.
        b.text.trimmed().toInt(&whole);
        if (!whole)
            return Refusal{QStringLiteral("Hata"),
                           QStringLiteral("\"Dakika\" satırının \"%1\" kutusuna bir tam sayı giriniz..!")
                               .arg(QString::fromUtf8(b.box)),
                           b.field};
    }
    return std::nullopt;
}

}  // namespace terminalprofiles
