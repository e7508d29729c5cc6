#pragma once
// Dates as the program shows them: "05.01.2024" in boxes and statements, and
// "05 Oca 2024 Cum" (day, month and weekday names in Turkish) in lists.

#include <QDate>
#include <QDateEdit>
#include <QString>

namespace dates {
QString shortText(const QDate& d);  // dd.MM.yyyy; "" for no date
QString listText(const QDate& d);   // dd MMM yyyy ddd in Turkish; "" for no date
}  // namespace dates

// A date box in dd.MM.yyyy with a Turkish calendar pop-up.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
};
