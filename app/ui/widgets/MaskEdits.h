#pragma once
// Masked boxes for clock times ("__:__", "_" an empty place) and durations
// ("000:00", empty places show as 0). Both read what the box shows, place by place.

#include "app/core/Refusal.h"

#include <QLineEdit>

// A time of day: two hour places, ":", two minute places.
class ClockEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ClockEdit(QWidget* parent = nullptr);

    // Every place empty ("__:__").
    bool isBlank() const;
    // TimeTextToMinutes of the box: -1 when blank, "08:3_" is 8:03.
    int minutes() const;
    // The place-by-place reading of the work-group boxes: -1 when blank, otherwise
    // an empty place counts as 0 where it stands ("1_:3_" is 10:30, "_5:_5" is 5:05).
    int placeMinutes() const { return readPlaces(displayText()); }
    static int readPlaces(const QString& text);

    // Below 0 empties the box; otherwise the time of day (1800 shows as 06:00).
    void setMinutes(int minutes);

    // Blank, or hours up to 23 and minutes up to 59 (an empty place counts 0).
    bool holdsTimeOfDay() const;
    // The refusal of a box that holds no time of day.
    static Refusal invalidTime();

signals:
    // The user left the box (another window taking the focus for a while does not count).
    void left();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// Hours and minutes of a duration, with a fixed number of hour places.
class DurationEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DurationEdit(int hourPlaces, QWidget* parent = nullptr);

    // Minutes of the box (TimeTextToMinutes); an untouched box is 0.
    int minutes() const;
    // The box shows the minutes with every hour place filled ("008:00"); a duration
    // beyond the places shows the largest the box holds.
    void setMinutes(int minutes);

signals:
    void left();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    int hourPlaces_;
};
