#pragma once
// The date box of every window.

#include <QDate>
#include <QDateEdit>

// A date box in dd.MM.yyyy with a Turkish calendar pop-up. A date typed in digits,
// with or without the dots, replaces the whole date wherever the cursor stood: the
// first digit of a typing starts at the day, and a dot after a part that is full
// does not skip the next one.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool typing_ = false;    // the digits typed since the last click, focus or other key
    bool advanced_ = false;  // the last digit filled its part and moved to the next
};
