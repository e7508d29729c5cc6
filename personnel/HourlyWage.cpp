#include "HourlyWage.h"

#include "data/Connection.h"

namespace personnel {

std::optional<double> hourlyWage(double salary, std::optional<int> periodMinutes) {
    if (salary == 0) return std::nullopt;
    if (!periodMinutes || *periodMinutes <= 0) return salary;
    return salary / (*periodMinutes / 60.0);
}

std::optional<double> hourlyWage(db::Connection& db, double salary, std::optional<int> groupCode) {
    std::optional<int> minutes;
    if (groupCode) {
        if (const auto row = db.selectOne(QStringLiteral("select TSAAT from GRUP where KOD = ?"), {*groupCode}))
            minutes = row->at(0).optInt();
    }
    return hourlyWage(salary, minutes);
}

}  // namespace personnel
