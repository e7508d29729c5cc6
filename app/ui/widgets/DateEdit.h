#pragma once
// The date box of every window.

#include <QDate>
#include <QDateEdit>

// A date box in dd.MM.yyyy with a Turkish calendar pop-up.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
};
