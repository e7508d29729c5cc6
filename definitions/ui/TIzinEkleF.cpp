/*
 * Builds the leave-entry dialog and writes one leave for the persons chosen in its selection
 * panel. The constructor lays out the panel and the leave boxes, wires the signals, loads the
 * persons and, when a person was passed in, fixes the choice to that one. updateStates() opens and
 * closes the date, time and duration boxes by the hourly choice. add() gathers the boxes into a
 * leaves::Leave and hands it with the chosen cards to leaves::add, while a BarProgress shows the
 * advance on the panel's bar.
 */
#include "TIzinEkleF.h"

#include "definitions/Leaves.h"
#include "definitions/PayrollFields.h"

#include "attendance/ui/PersonSelectionPanel.h"

#include "app/core/Run.h"
#include "app/core/Session.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/TextBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// statement.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// The group belongs to the box and makes these buttons exclusive among themselves. Adding them to
// the box's layout also moves them from their first parent into the box.
QGroupBox* choice(QWidget* parent, const QString& title, std::initializer_list<QRadioButton*> buttons) {
    auto* box = new QGroupBox(title, parent);
    auto* group = new QButtonGroup(box);
    auto* row = new QHBoxLayout(box);
    for (QRadioButton* b : buttons) {
        group->addButton(b);
        row->addWidget(b);
    }
    return box;
}

// The panel's progress bar follows the rows written.
class BarProgress : public run::Progress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    // A QProgressBar whose minimum and maximum are both 0 turns into a busy indicator, so a run of
    // 0 rows gets a maximum of 1.
    void total(int count) override { bar_->setMaximum(std::max(count, 1)); }
    void done(int count) override {
        bar_->setValue(count);
        // Lets the window repaint at counts of 200, 400 and so on. User input is held back, so a
        // second click on the add button can't start another write inside this one.
        if (count % 200 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_;
};

}  // namespace

TIzinEkleF::TIzinEkleF(Session& session, QWidget* parent, std::optional<ChosenPerson> person)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TIzinEkleF"));
    setWindowTitle(QStringLiteral("Personel İzin Girişi"));

    persons = named(new PersonSelectionPanel(session_, this), "persons");
    persons->filters->setTitle(QStringLiteral(" Filitreleme "));
    allButton = named(new QRadioButton(QStringLiteral("Tümü"), this), "allButton");
    activeButton = named(new QRadioButton(QStringLiteral("Aktif Çalışanlar"), this), "activeButton");
    leftButton = named(new QRadioButton(QStringLiteral("İşten Ayrılanlar"), this), "leftButton");
    activeButton->setChecked(true);
    QGroupBox* working = choice(this, QStringLiteral(" Çalışma Bilgileri "), {allButton, activeButton, leftButton});

    auto* details = new QGroupBox(QStringLiteral(" İzin Bilgileri "), this);
    fromEdit = named(new DateEdit(details), "fromEdit");
    toEdit = named(new DateEdit(details), "toEdit");
    fromEdit->setDate(QDate::currentDate());
    toEdit->setDate(QDate::currentDate());
    boxes_ = std::make_unique<LeaveBoxes>(
        session_, details,
        QStringList{QStringLiteral("Hasta"), QStringLiteral("Yıllık İzin"), QStringLiteral("Görevli"),
                    QStringLiteral("Raporu"), QStringLiteral("Özel"), QStringLiteral("SSK Vizite")},
        QStringLiteral("Belirtin"));
    // These public pointers are aliases of the widgets in boxes_: both names reach the same box.
    startEdit = boxes_->start;
    endEdit = boxes_->end;
    durationEdit = boxes_->duration;
    payrollFieldLookup = boxes_->payrollField;
    excuseList = boxes_->excuse;
    paidButton = boxes_->paid;
    unpaidButton = boxes_->unpaid;
    hourlyButton = boxes_->hourly;
    fullDayButton = boxes_->fullDay;
    auto* form = new QFormLayout(details);
    form->addRow(QStringLiteral("Başlangıç Tarihi"), fromEdit);
    form->addRow(QStringLiteral("Bitiş Tarihi"), toEdit);
    form->addRow(QStringLiteral("Başlangıç Saati"), startEdit);
    form->addRow(QStringLiteral("Bitiş Saati"), endEdit);
    form->addRow(QStringLiteral("Hakedilen Süre"), durationEdit);
    form->addRow(QStringLiteral("Ekleneceği  Alan"), payrollFieldLookup);
    form->addRow(QStringLiteral("Mazeret"), excuseList);
    form->addRow(boxes_->kind);
    form->addRow(boxes_->length);
    unpaidButton->setChecked(true);
    hourlyButton->setChecked(true);

    addButton = named(new QPushButton(QStringLiteral("&Ekle"), this), "addButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton);
    buttons->addWidget(form::closeButton(this));

    auto* left = new QVBoxLayout;
    left->addWidget(persons, 1);
    left->addWidget(working);
    auto* right = new QVBoxLayout;
    right->addWidget(details);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    connect(hourlyButton, &QRadioButton::toggled, this, &TIzinEkleF::updateStates);
    connect(addButton, &QPushButton::clicked, this, &TIzinEkleF::add);
    const std::pair<QRadioButton*, personnel::Working> states[] = {{allButton, personnel::Working::All},
                                                                   {activeButton, personnel::Working::Active},
                                                                   {leftButton, personnel::Working::Left}};
    for (const auto& [button, state] : states)
        connect(button, &QRadioButton::toggled, this, [this, state = state](bool on) {
            // One click sends toggled twice, for the button going off and for the one going on.
            // Only the latter may set the state.
            if (on) persons->setWorking(state);
        });
    installEnterMovesOn(this);

    persons->reload();
    // activeButton was checked before its signal was connected, so the panel has to be given the
    // matching state by hand.
    persons->setWorking(personnel::Working::Active);
    if (person) {
        persons->choose(person->card, person->firstName, person->surname);
        persons->setEnabled(false);
        working->setEnabled(false);
    }
    updateStates();
}

// Hourly leaves open the two times and close the last day and the duration; full-day leaves do the
// reverse. A disabled box keeps its value, and add() reads toEdit in both cases.
void TIzinEkleF::updateStates() {
    const bool hourly = hourlyButton->isChecked();
    toEdit->setEnabled(!hourly);
    startEdit->setEnabled(hourly);
    endEdit->setEnabled(hourly);
    durationEdit->setEnabled(!hourly);
}

void TIzinEkleF::add() {
    leaves::Leave l;
    l.day = fromEdit->date();
    l.lastDay = toEdit->date();
    boxes_->readInto(l);
    BarProgress progress(persons->progress);
    // The bar starts from 0 for each attempt and is hidden again whether or not the leave was
    // added.
    persons->progress->setValue(0);
    persons->progress->show();
    // The first lambda does the write and returns its refusal; the second turns a field number
    // into the box to focus. Without a true result the dialog stays open with its entries.
    const bool added = form::write(
        this, [&] { return leaves::add(session_.db(), persons->chosenCards(), l, &progress).refused; },
        [this](int field) { return boxes_->focusOf(field); });
    persons->progress->hide();
    if (added) accept();
}
