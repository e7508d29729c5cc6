/*
 * Picks the entries of a log that match a category and a date range. The log is walked backwards,
 * so the entry written last comes out first; nothing is sorted by time.
 */
#include "ActivitySelection.h"

#include <QStringList>

namespace ActivitySelection {

const QStringList& categoryNames() {
    static const QStringList names = {QStringLiteral("Tümü"), QStringLiteral("Programa Giriş Çıkış"),
                                      QStringLiteral("Personel Giriş Çıkışları"),
                                      QStringLiteral("Personel Kart Bilgileri"), QStringLiteral("Puantaj İşlemleri")};
    return names;
}

std::vector<ActivityLog::Entry> select(const std::vector<ActivityLog::Entry>& fileOrder, const Filter& f) {
    std::vector<ActivityLog::Entry> out;
    // One bound alone limits nothing: with from set and to empty, entries of every date pass.
    const bool ranged = f.from && f.to;
    for (auto it = fileOrder.rbegin(); it != fileOrder.rend(); ++it) {
        if (f.code != 0 && it->code != f.code) continue;
        const QDate d = it->when.date();
        if (ranged && (d < *f.from || d > *f.to)) continue;
        out.push_back(*it);
    }
    return out;
}

}  // namespace ActivitySelection
