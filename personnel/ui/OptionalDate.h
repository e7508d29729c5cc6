#pragma once
// A date box with a tick box in front of it: the date counts only while the box is
// ticked, and choosing a date ticks it. Used for the dates a person may not have
// (identity card issue, licence issue, leaving).

#include <QDate>
#include <QWidget>

#include <optional>

class QCheckBox;
class DateEdit;

class OptionalDate : public QWidget {
    Q_OBJECT
public:
    // label: the tick box's text ("" for an unlabeled box).
    explicit OptionalDate(const QString& label = {}, QWidget* parent = nullptr);

    // None while unticked.
    std::optional<QDate> value() const;
    // A date ticks the box; none unticks it and shows day.
    void setValue(const std::optional<QDate>& date, const QDate& day = QDate::currentDate());

    QCheckBox* tick() const { return tick_; }
    DateEdit* dateBox() const { return date_; }

private:
    QCheckBox* tick_;
    DateEdit* date_;
};
