/*
 * Pairs a tick box with a date box so that a date can be absent. A changed date ticks the box
 * through a signal; setValue holds that signal back and sets the tick itself.
 */
#include "OptionalDate.h"

#include "app/ui/widgets/DateEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

OptionalDate::OptionalDate(const QString& label, QWidget* parent)
    : QWidget(parent), tick_(new QCheckBox(label, this)), date_(new DateEdit(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(tick_);
    row->addWidget(date_, 1);
    setFocusProxy(date_);
    connect(date_, &QDateEdit::dateChanged, tick_, [this] { tick_->setChecked(true); });
}

std::optional<QDate> OptionalDate::value() const {
    if (!tick_->isChecked()) return std::nullopt;
    return date_->date();
}

void OptionalDate::setValue(const std::optional<QDate>& date, const QDate& day) {
    // Without this, showing day for an absent date could tick the box in passing.
    const QSignalBlocker quiet(date_);
    date_->setDate(date ? *date : day);
    tick_->setChecked(date.has_value());
}
