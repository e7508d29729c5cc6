/*
 * Changes the dates and times of one existing pair in the database and notes it in the activity
 * log. The constructor copies the pair into former_ and fills the boxes from it; save() checks the
 * boxes, packs them into a Correction and passes it to manualpairs::correct() together with
 * former_. former_ keeps the pair as it was when the window opened, so the log line names the
 * dates from before the change. A refused or failed save leaves the window open with what was
 * typed.
 */
#include "Tgcduzeltf.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/FileError.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/MaskEdits.h"
#include "attendance/ManualPairs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Read-only and out of the focus order, so the keyboard goes straight to the dates and times.
QLineEdit* shown(QWidget* parent, const char* name, const QString& text) {
    auto* e = named(new QLineEdit(text, parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// A blank box gives no value instead of a number, which keeps minute 0 apart from a missing time.
std::optional<int> minutesOf(const ClockEdit* box) {
    return box->isBlank() ? std::nullopt : std::optional<int>(box->minutes());
}

}  // namespace

// pair is moved from here, so the body has to read former_ and not the parameter.
Tgcduzeltf::Tgcduzeltf(Session& session, passlist::Pair pair, QWidget* parent)
    : QDialog(parent), session_(session), former_(std::move(pair)) {
    setObjectName(QStringLiteral("Tgcduzeltf"));
    setWindowTitle(QStringLiteral("Giriş Çıkış Düzeltme"));
    cardValue = shown(this, "cardValue", former_.card);
    firstNameValue = shown(this, "firstNameValue", former_.firstName);
    surnameValue = shown(this, "surnameValue", former_.surname);
    entryDate = named(new DateEdit(this), "entryDate");
    exitDate = named(new DateEdit(this), "exitDate");
    entryTime = named(new ClockEdit(this), "entryTime");
    exitTime = named(new ClockEdit(this), "exitTime");
    saveButton = named(new QPushButton(QStringLiteral("K&aydet"), this), "saveButton");
    cancelButton = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");
    // A dialog's push buttons are auto-default; without this, Enter in a box could save or cancel.
    for (QPushButton* b : {saveButton, cancelButton}) b->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kart Numarası"), cardValue);
    form->addRow(QStringLiteral("Adı"), firstNameValue);
    form->addRow(QStringLiteral("Soyadı"), surnameValue);
    form->addRow(QStringLiteral("Giriş Tarihi"), entryDate);
    form->addRow(QStringLiteral("Giriş Saati"), entryTime);
    form->addRow(QStringLiteral("Çıkış Tarihi"), exitDate);
    form->addRow(QStringLiteral("Çıkış Saati"), exitTime);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    installEnterMovesOn(this);

    // A missing half shows the other half's date.
    entryDate->setDate(former_.entryDate.isValid() ? former_.entryDate : former_.exitDate);
    // For a pair with an entry on the 4th and no exit, both boxes show the 4th, so typing the exit
    // time is enough to complete it.
    exitDate->setDate(former_.exitDate.isValid() ? former_.exitDate : former_.entryDate);
    // -1 lies outside the minutes of a day and stands for a half that has no time.
    entryTime->setMinutes(former_.entryMinute.value_or(-1));
    exitTime->setMinutes(former_.exitMinute.value_or(-1));
    connect(saveButton, &QPushButton::clicked, this, &Tgcduzeltf::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tgcduzeltf::save() {
    // The check sees the two dates and whether each time is blank, not the times themselves. A
    // value in refused means no, and nothing has been written by then.
    if (const Check refused = manualpairs::checkCorrection(entryDate->date(), exitDate->date(), entryTime->isBlank(),
                                                           exitTime->isBlank())) {
        // The two arms are pointers to different widget classes; the cast gives the conditional
        // expression one type.
        form::refuse(this, *refused,
                     refused->field == manualpairs::EntryDate ? static_cast<QWidget*>(entryDate) : entryTime);
        return;
    }
    // The marker is worked out from the settings at each save, not when the window opens.
    const manualpairs::Correction c{entryDate->date(), exitDate->date(), minutesOf(entryTime), minutesOf(exitTime),
                                    manualpairs::marker(Settings(session_.home()))};
    // former_ goes along because it still has the old dates and times, while c has the new ones.
    if (!form::attempt(this, [&] { manualpairs::correct(session_.db(), former_, c); })) return;
    QString error;
    // The correction is already in the database here, so a log that cannot be written is reported
    // and the window still closes as accepted.
    if (!ActivityLog::write(session_.home(), session_.user(), 2,
                            QStringLiteral("Giriş Çıkış Değiştirme. Kart No : ") + former_.card +
                                QStringLiteral(" Giriş Tarihi : ") + turkish::shortDate(former_.entryDate) +
                                QStringLiteral(" Çıkış Tarihi : ") + turkish::shortDate(former_.exitDate),
                            &error))
        showFileError(this, ActivityLog::fileFor(session_.home(), session_.user()), error);
    accept();
}
