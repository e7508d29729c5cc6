#include "PersonSelection.h"

#include <QStringList>

namespace timesheet {

bool PersonFilter::cardOrderValid() const {
    const QString from = cardFrom.trimmed();
    const QString to = cardTo.trimmed();
    return from.isEmpty() || to.isEmpty() || from.compare(to) <= 0;
}

PersonSelection::PersonSelection(const PersonFilter& f, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QStringList parts;
    auto add = [&](const char* column, const char* op, const db::Value& v) {
        parts << prefix + QLatin1String(column) + QLatin1String(op) + QLatin1Char('?');
        params_.push_back(v);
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

}  // namespace timesheet
