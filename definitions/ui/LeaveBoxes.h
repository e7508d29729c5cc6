#pragma once
// The boxes both leave windows share: the start and end times, the credited
// duration, the payroll field, the excuse, paid or unpaid and hourly or full-day,
// with the box each refusal of the leave checks puts the focus on.

#include "definitions/Leaves.h"

#include <QStringList>

class ClockEdit;
class DurationEdit;
class LookupBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;
class Session;

struct LeaveBoxes {
    // The excuse box offers the excuses and shows the initial text; the payroll
    // fields are read from the database (a failure is shown over parent).
    LeaveBoxes(Session& session, QWidget* parent, const QStringList& excuses, const QString& initialExcuse);

    ClockEdit* start;
    ClockEdit* end;
    DurationEdit* duration;
    LookupBox* payrollField;
    QComboBox* excuse;
    QRadioButton* paid;
    QRadioButton* unpaid;
    QRadioButton* hourly;
    QRadioButton* fullDay;
    // " İzin Tipi " around paid and unpaid, " Süre " around hourly and full-day.
    QGroupBox* kind;
    QGroupBox* length;

    QWidget* focusOf(int field) const;
    // The times, duration, payroll field, excuse, pay and length of the boxes into
    // the leave.
    void readInto(leaves::Leave& l) const;
};
