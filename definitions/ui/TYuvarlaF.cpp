/*
 * Edits two separate sets of rounding data, one on each page. The first page holds a single record
 * of steps and directions, which readSteps loads, the normalise methods keep above a minimum and
 * saveSteps stores and reads back. The second page is a list of rules run by a DefinitionWindow,
 * to which rulesPage hands callbacks for reading, storing, showing and collecting a rule. Times
 * are checked as each clock box is left, and the rules are loaded when their page is opened, not
 * when the dialog is built.
 */
#include "TYuvarlaF.h"

#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/MaskEdits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives back the pointer it was passed, with its own type, so a widget can be created, named and
// stored in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QComboBox* directionBox(QWidget* parent, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems({QStringLiteral("+"), QStringLiteral("-")});
    return c;
}

// A negative number stands for no time and gives an empty cell; 0 is a real time, midnight, and is
// written out.
QString timeText(int minutes) { return minutes < 0 ? QString() : TimeValues::MinutesToTimeText(minutes); }

}  // namespace

TYuvarlaF::TYuvarlaF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TYuvarlaF"));
    setWindowTitle(QStringLiteral("Yuvarlatmalar"));
    pages = named(new QTabWidget(this), "pages");
    pages->addTab(stepsPage(), QStringLiteral("Puantaj Sonuçları"));
    pages->addTab(rulesPage(), QStringLiteral("Giriş Çıkış Saatleri"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    QPushButton* close = form::closeButton(this);
    close->setObjectName(QStringLiteral("dxButton2"));
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
    resize(600, 420);
    installEnterMovesOn(this);

    // Must follow stepsPage, which creates the boxes that are filled here.
    readSteps();
    // Connected after both pages are added, since adding the first tab already changes the current
    // page. The rules are loaded anew on each switch to page 1, the second tab.
    connect(pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) rules_->load();
    });
}

QWidget* TYuvarlaF::stepsPage() {
    auto* page = new QWidget(this);
    amountStepEdit = named(new AmountEdit(page), "eUcret");
    amountStepEdit->setMaximumWidth(140);
    amountDirectionList = directionBox(page, "ComboBox1");
    minuteStepEdit = named(new QLineEdit(page), "MaskEdit2");
    // Two optional digits with 0 as the blank character. QLineEdit::text() leaves blanks out, so a
    // box showing 10 would give "1"; this is why the code reads displayText() instead, which gives
    // "10".
    minuteStepEdit->setInputMask(QStringLiteral("00;0"));
    minuteStepEdit->setMaximumWidth(60);
    minuteDirectionList = directionBox(page, "ComboBox2");
    saveStepsButton = named(new QPushButton(QStringLiteral("K&aydet"), page), "dxButton1");
    // In a dialog, Enter can press an auto-default button; switched off so that Enter in a box
    // does not save.
    saveStepsButton->setAutoDefault(false);

    auto* steps = new QGridLayout;
    steps->addWidget(new QLabel(QStringLiteral("Ücret Yuvarlaması"), page), 0, 0);
    steps->addWidget(amountStepEdit, 0, 1);
    steps->addWidget(new QLabel(QStringLiteral("Yön"), page), 0, 2);
    steps->addWidget(amountDirectionList, 0, 3);
    steps->addWidget(new QLabel(QStringLiteral("Saat Yuvarlaması"), page), 1, 0);
    steps->addWidget(minuteStepEdit, 1, 1);
    steps->addWidget(new QLabel(QStringLiteral("Yön"), page), 1, 2);
    steps->addWidget(minuteDirectionList, 1, 3);
    steps->setColumnStretch(4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveStepsButton);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(steps);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(minuteStepEdit, &QLineEdit::editingFinished, this, &TYuvarlaF::normaliseMinuteStep);
    connect(amountStepEdit, &AmountEdit::left, this, &TYuvarlaF::normaliseAmountStep);
    connect(saveStepsButton, &QPushButton::clicked, this, &TYuvarlaF::saveSteps);
    return page;
}

QWidget* TYuvarlaF::rulesPage() {
    auto* page = new QWidget(this);
    // The callbacks reach the edit boxes through this, not by copied pointers, because the boxes
    // are created further down. They must exist before the first load, which waits for the page to
    // be opened.
    DefinitionBinding<rounding::Rule> b;
    b.list = [this] { return rounding::rules(session_.db()); };
    b.columns = [](const rounding::Rule& r) {
        return QStringList{
            QString::number(r.code), timeText(r.from),
            timeText(r.to),          timeText(r.targetFrom),
            timeText(r.targetTo),    r.kind == QLatin1String("G") ? QStringLiteral("Giriş") : QStringLiteral("Çıkış")};
    };
    b.add = [this](const rounding::Rule& r) { return rounding::add(session_.db(), r); };
    // The typed rule carries code 0, so the record to change is found by the code of the rule
    // shown in the list. Removing works by that code too.
    b.change = [this](const rounding::Rule& shown, const rounding::Rule& r) {
        return rounding::change(session_.db(), shown.code, r);
    };
    b.remove = [this](const rounding::Rule& shown) { rounding::remove(session_.db(), shown.code); };
    b.removeAll = [this] { rounding::removeAll(session_.db()); };
    b.show = [this](const rounding::Rule& r) {
        fromEdit->setMinutes(r.from);
        toEdit->setMinutes(r.to);
        targetFromEdit->setMinutes(r.targetFrom);
        // Any kind other than "G" counts as an exit, both here and in the list column, and is
        // written back as "C" when the rule is collected.
        targetToEdit->setMinutes(r.targetTo);
        (r.kind == QLatin1String("G") ? entryButton : exitButton)->setChecked(true);
    };
    b.typed = [this] {
        return rounding::Rule{0,
                              fromEdit->minutes(),
                              toEdit->minutes(),
                              targetFromEdit->minutes(),
                              targetToEdit->minutes(),
                              entryButton->isChecked() ? QStringLiteral("G") : QStringLiteral("C")};
    };
    // Nothing is emptied, so the times and the kind last shown stay in the boxes as a start for
    // the next rule.
    b.clear = [] {};
    b.focusOf = [this](int field) { return box(field); };
    DefinitionCycle::Options o;
    o.actions.buttons =
        DefinitionActions::DeleteAll | DefinitionActions::Delete | DefinitionActions::Change | DefinitionActions::Save;
    o.headers = {QStringLiteral("Kodu"),     QStringLiteral("Giriş saati"), QStringLiteral("Çıkış Saati"),
                 QStringLiteral("Yuv.Saat"), QStringLiteral("Arası"),       QStringLiteral("Tür")};
    o.gridName = QStringLiteral("DBGrid1");
    // Five names for the four buttons asked for: newButton belongs to the one left out and keeps
    // bKaydet in the fifth place.
    o.actions.names = {"bTunubuSil", "bSil", "bDegistir", "newButton", "bKaydet"};
    o.removeQuestion = rounding::kRemoveQuestion;
    o.removeAllQuestion = rounding::kRemoveAllQuestion;
    // The binding and the options are moved away here, so every setting has to be made above this
    // line.
    rules_ = new DefinitionWindow<rounding::Rule>(page, std::move(b), std::move(o));
    ruleGrid = rules_->grid();
    ruleActions = rules_->actions();

    fromEdit = named(new ClockEdit(page), "mskGiris");
    toEdit = named(new ClockEdit(page), "mskCikis");
    targetFromEdit = named(new ClockEdit(page), "mskYuv");
    targetToEdit = named(new ClockEdit(page), "mskYuvBit");
    auto* kind = new QGroupBox(QStringLiteral(" Tür "), page);
    entryButton = named(new QRadioButton(QStringLiteral("Giriş"), kind), "RadioButton1");
    exitButton = named(new QRadioButton(QStringLiteral("Çıkış"), kind), "RadioButton2");
    // Radio buttons with the same parent exclude each other, so with one checked from the start a
    // rule always has a kind.
    entryButton->setChecked(true);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(entryButton);
    kindLayout->addWidget(exitButton);

    auto* times = new QHBoxLayout;
    auto labelled = [&](const QString& label, QWidget* w) {
        times->addWidget(new QLabel(label, page));
        times->addWidget(w);
    };
    labelled(QStringLiteral("Giriş saati"), fromEdit);
    labelled(QStringLiteral("Çıkış Saati"), toEdit);
    labelled(QStringLiteral("Yuv.Saat"), targetFromEdit);
    labelled(QStringLiteral("Arası"), targetToEdit);
    times->addStretch(1);
    auto* details = new QVBoxLayout;
    details->addLayout(times);
    details->addWidget(kind);
    rules_->layOutPage(page, details);

    // Each box is tied to its field number, so checkLeft can apply the rule for that field. The
    // pairs must agree with box(), which goes from the number back to the box.
    for (auto [edit, field] : {std::pair{fromEdit, rounding::From},
                               {toEdit, rounding::To},
                               {targetFromEdit, rounding::Target},
                               {targetToEdit, rounding::TargetTo}})
        connect(edit, &ClockEdit::left, this, [this, edit, field] { checkLeft(edit, field); });
    return page;
}

// If the read fails the boxes keep what they show.
void TYuvarlaF::readSteps() {
    rounding::Steps s;
    if (!form::attempt(this, [&] { s = rounding::read(session_.db()); })) return;
    amountStepEdit->setValue(s.amountStep);
    amountDirectionList->setCurrentText(s.amountDirection);
    // Padded to two digits to fill the mask: 5 becomes "05" and 15 stays "15".
    minuteStepEdit->setText(QStringLiteral("%1").arg(s.minuteStep, 2, 10, QLatin1Char('0')));
    minuteDirectionList->setCurrentText(s.minuteDirection);
}

// The smallest step is one minute: "00" gives 0, which is below 1, and turns into "01".
void TYuvarlaF::normaliseMinuteStep() {
    if (minuteStepEdit->displayText().toInt() < 1) minuteStepEdit->setText(QStringLiteral("01"));
}

// An empty box counts as 0. That is below 0.01, so it is replaced by what usableAmountStep makes
// of 0, while 0.05 is left as typed.
void TYuvarlaF::normaliseAmountStep() {
    const double v = amountStepEdit->value().value_or(0);
    if (v < 0.01) amountStepEdit->setValue(rounding::usableAmountStep(v));
}

void TYuvarlaF::saveSteps() {
    // Saved as the boxes show them after leaving: a step never below the smallest.
    normaliseMinuteStep();
    normaliseAmountStep();
    const rounding::Steps s{minuteStepEdit->displayText().toInt(), minuteDirectionList->currentText(),
                            amountStepEdit->value().value_or(0), amountDirectionList->currentText()};
    form::attempt(this, [&] { rounding::save(session_.db(), s); });
    // Shows what is stored, even after a failed save, in which case the typed values give way to
    // the old ones.
    readSteps();
}

// Turns the field number of a refused rule into the box to focus. TargetTo has no case of its own
// and shares the default with any unknown number.
ClockEdit* TYuvarlaF::box(int field) const {
    switch (field) {
    case rounding::From: return fromEdit;
    case rounding::To: return toEdit;
    case rounding::Target: return targetFromEdit;
    default: return targetToEdit;
    }
}

// The text must be a time of day before its minutes mean anything, so that is tested first and a
// failure ends the check. Only then is the rule for the field applied; a filled result is the
// message to show. Both refusals name the box concerned.
void TYuvarlaF::checkLeft(ClockEdit* edit, rounding::Field field) {
    if (!edit->holdsTimeOfDay()) return form::refuse(this, ClockEdit::invalidTime(), edit);
    if (const Check refused = rounding::checkTime(field, edit->minutes())) form::refuse(this, *refused, edit);
}
