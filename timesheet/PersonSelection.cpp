/*
 * Turns a person filter into SQL conditions with bound parameters. The constructor does the work
 * once and keeps the joined conditions, the WHERE clause, the parameter values and the column
 * names. Condition, value and column at the same position belong together, and blockConditions
 * relies on that when it splits the joined text and gives each placeholder a name.
 */
#include "PersonSelection.h"

#include <QStringList>

namespace timesheet {

// The comparison is textual: "10" to "9" passes because '1' sorts before '9', while "9" to "10"
// fails. A blank card counts as no bound.
bool PersonFilter::cardOrderValid() const {
    const QString from = cardFrom.trimmed();
    const QString to = cardTo.trimmed();
    return from.isEmpty() || to.isEmpty() || from.compare(to) <= 0;
}

PersonSelection::PersonSelection(const PersonFilter& f, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QStringList parts;
    // The single place that adds a condition, so text, value and column stay at the same index.
    auto add = [&](const char* column, const char* op, const db::Value& v) {
        parts << prefix + QLatin1String(column) + QLatin1String(op) + QLatin1Char('?');
        params_.push_back(v);
        columns_.push_back(QString::fromLatin1(column));
    };
    const QString from = f.cardFrom.trimmed();
    const QString to = f.cardTo.trimmed();
    if (!from.isEmpty()) add("PKNO", ">=", from);
    if (!to.isEmpty()) add("PKNO", "<=", to);
    const std::pair<const char*, const std::optional<int>*> codes[] = {
        {"GRUP", &f.group},     {"BOLUM", &f.department}, {"DURUM", &f.state},
        {"SERVIS", &f.service}, {"GOREV", &f.duty},       {"SIRKET", &f.company},
    };
    for (const auto& [column, code] : codes)
        if (code->has_value()) add(column, "=", **code);
    conditions_ = parts.join(QStringLiteral(" AND "));
    if (!conditions_.isEmpty()) where_ = QStringLiteral(" WHERE ") + conditions_;
}

QString PersonSelection::blockConditions(QStringList& declarations) const {
    QStringList parts;
    // Splitting is sound because values are bound and no column or operator contains " AND ".
    const QStringList conditions = conditions_.isEmpty() ? QStringList() : conditions_.split(QStringLiteral(" AND "));
    for (size_t i = 0; i < columns_.size(); ++i) {
        const QString name = QStringLiteral("S%1").arg(i);
        // With a start card and a group set, this gives "PKNO >= :S0 AND GRUP = :S1" and declares
        // S0 and S1 in that order.
        declarations << name + QStringLiteral(" TYPE OF COLUMN KIMLIK.") + columns_[i] + QStringLiteral(" = ?");
        // One condition per parameter, in the same order.
        QString c = conditions[qsizetype(i)];
        c.replace(QLatin1Char('?'), QLatin1Char(':') + name);
        parts << c;
    }
    return parts.join(QStringLiteral(" AND "));
}

}  // namespace timesheet
