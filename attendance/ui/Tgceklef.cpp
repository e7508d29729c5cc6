/*
 * Writes one entry, one exit or both for a whole group of persons in a single run. add() collects
 * the boxes into an Addition, has it checked together with the number of chosen cards and passes
 * it to manualpairs::add(), whose callback moves the panel's progress bar. The panel owns the
 * choice of persons, and this window asks it for their card numbers. A refusal or failure leaves
 * the window open with the chosen persons in place; success writes one log line with the count and
 * closes.
 */
#include "Tgceklef.h"

#include "PersonSelectionPanel.h"
#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/ui/FileError.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/MaskEdits.h"
#include "attendance/ManualPairs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Takes nothing or one or two digits, so 0 to 99 minutes. The validator is a child of the box and
// is deleted with it.
QLineEdit* toleranceBox(QWidget* parent, const char* name) {
    auto* e = named(new QLineEdit(parent), name);
    e->setMaxLength(2);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), e));
    e->setFixedWidth(40);
    return e;
}

// A blank time becomes no value, which leaves that half out, whereas minute 0 is a time like the
// others.
std::optional<int> minutesOf(const ClockEdit* box) {
    return box->isBlank() ? std::nullopt : std::optional<int>(box->minutes());
}

}  // namespace

Tgceklef::Tgceklef(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Tgceklef"));
    setWindowTitle(QStringLiteral("Giriş Çıkış Ekleme"));
    entryDate = named(new DateEdit(this), "entryDate");
    exitDate = named(new DateEdit(this), "exitDate");
    entryTime = named(new ClockEdit(this), "entryTime");
    exitTime = named(new ClockEdit(this), "exitTime");
    entryTolerance = toleranceBox(this, "entryTolerance");
    exitTolerance = toleranceBox(this, "exitTolerance");
    persons = new PersonSelectionPanel(session, this);
    addButton = named(new QPushButton(QStringLiteral("&Ekle"), this), "addButton");
    closeButton = named(new QPushButton(QStringLiteral("Kapa&t"), this), "closeButton");
    // Stops Enter in a date, time or tolerance box from starting the run or closing the window.
    for (QPushButton* b : {addButton, closeButton}) b->setAutoDefault(false);

    auto* times = new QGridLayout;
    // Both rows are laid by the same lambda, so the entry and exit boxes line up in columns 0 to
    // 6. The empty column 7 takes the spare width.
    const auto row = [&](int r, const char* dateText, DateEdit* date, const char* timeText, ClockEdit* time,
                         QLineEdit* tolerance) {
        times->addWidget(new QLabel(QString::fromUtf8(dateText), this), r, 0);
        times->addWidget(date, r, 1);
        times->addWidget(new QLabel(QString::fromUtf8(timeText), this), r, 2);
        times->addWidget(time, r, 3);
        times->addWidget(new QLabel(QStringLiteral("Tolerans ±"), this), r, 4);
        times->addWidget(tolerance, r, 5);
        times->addWidget(new QLabel(QStringLiteral("Dakika"), this), r, 6);
    };
    row(0, "Giriş Tarihi", entryDate, "Giriş Saati", entryTime, entryTolerance);
    row(1, "Çıkış Tarihi", exitDate, "Çıkış Saati", exitTime, exitTolerance);
    times->setColumnStretch(7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(times);
    layout->addWidget(persons, 1);
    layout->addLayout(buttons);
    resize(820, 560);
    installEnterMovesOn(this);

    entryDate->setDate(QDate::currentDate());
    exitDate->setDate(QDate::currentDate());
    connect(addButton, &QPushButton::clicked, this, &Tgceklef::add);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the filters and lists the persons. It does not touch the chosen lists, so a caller may
    // add persons with choose() before or after the window is shown.
    persons->reload();
}

void Tgceklef::add() {
    manualpairs::Addition a;
    a.entryDate = entryDate->date();
    a.exitDate = exitDate->date();
    a.entryMinute = minutesOf(entryTime);
    a.exitMinute = minutesOf(exitTime);
    // An empty box converts to 0, which means no spread around the typed minute.
    a.entryTolerance = entryTolerance->text().toInt();
    a.exitTolerance = exitTolerance->text().toInt();
    a.marker = manualpairs::marker(Settings(session_.home()));
    // Taken once, so that the check, the bar, the run and the log line all work with the same
    // cards.
    const QStringList cards = persons->chosenCards();
    if (const Check refused = manualpairs::checkAddition(a, int(cards.size()))) {
        // Two refusals have a box to go back to; for others, focus is null. The casts give the
        // conditional expression one type.
        QWidget* focus = refused->field == manualpairs::EntryDate   ? static_cast<QWidget*>(entryDate)
                         : refused->field == manualpairs::EntryTime ? static_cast<QWidget*>(entryTime)
                                                                    : nullptr;
        form::refuse(this, *refused, focus);
        return;
    }
    QProgressBar* bar = persons->progress;
    bar->setRange(0, int(cards.size()));
    bar->setValue(0);
    bar->show();
    // Seeded afresh for each run, so the same input does not give the same spread of minutes twice
    // in a row by design.
    std::mt19937 random(std::random_device{}());
    const bool added = form::attempt(this, [&] {
        manualpairs::add(session_.db(), a, cards, random, [bar](int done, int) {
            bar->setValue(done);
            // Lets the bar repaint at each multiple of 50 instead of at each person. User input is
            // held back, so a click cannot start a second run or close the window in the middle of
            // this one.
            if (done % 50 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    // Hidden before the outcome is looked at, so the bar goes away after a failure too.
    bar->hide();
    if (!added) return;
    QString error;
    // The pairs are written by now; trouble with the log is shown but does not undo them or keep
    // the window open.
    if (!ActivityLog::write(session_.home(), session_.user(), 2,
                            QStringLiteral("Giriş Çıkış Ekleme. Toplam Kayit : ") + QString::number(cards.size()),
                            &error))
        showFileError(this, ActivityLog::fileFor(session_.home(), session_.user()), error);
    accept();
}
