/*
 * Builds the special-card window by joining a generic list-and-edit cycle to the specialcards
 * functions and to this dialog's boxes through the lambdas of a DefinitionBinding. showCard()
 * moves a card into the boxes and typed() reads the boxes back into a card. Both depend on the
 * kind, because a card's area is a payroll field code for a leave card and a department code for a
 * pass card. The lookups are filled before the cycle loads, since showCard() selects codes in
 * them.
 */
#include "TMKartF.h"

#include "definitions/CodeTables.h"
#include "definitions/PayrollFields.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Two radio buttons that exclude each other only.
QHBoxLayout* pair(QWidget* parent, QRadioButton* a, QRadioButton* b) {
    // The paid and length pairs share leaveBox as parent. Without a group for each pair, Qt would
    // treat the four buttons as one exclusive set, and choosing hourly would uncheck paid.
    auto* group = new QButtonGroup(parent);
    group->addButton(a);
    group->addButton(b);
    auto* row = new QHBoxLayout;
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch(1);
    return row;
}

}  // namespace

TMKartF::TMKartF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TMKartF"));
    setWindowTitle(QStringLiteral("Özel Kart Tanımları"));
    // The lambdas reach the boxes through this when they are called, so they can be written before
    // the boxes exist. None of those that use a box may run until the boxes below are created;
    // load() therefore comes at the end of the constructor.
    DefinitionBinding<specialcards::Card> b;
    b.list = [&session] { return specialcards::list(session.db()); };
    b.columns = [](const specialcards::Card& c) {
        return QStringList{c.number, c.leave ? specialcards::kLeaveKind : specialcards::kDepartmentKind};
    };
    b.add = [&session](const specialcards::Card& c) { return specialcards::add(session.db(), c); };
    // Passes the old number beside the new values: with card 12 shown and 15 typed, change gets 12
    // and a card numbered 15.
    b.change = [&session](const specialcards::Card& shown, const specialcards::Card& c) {
        return specialcards::change(session.db(), shown.number, c);
    };
    // Deleting takes the number in the box.
    b.remove = [this, &session](const specialcards::Card&) {
        specialcards::removeNumbered(session.db(), cardNumberEdit->text());
    };
    b.removeAll = [&session] { specialcards::removeAll(session.db()); };
    b.show = [this](const specialcards::Card& c) { showCard(c); };
    b.typed = [this] { return typed(); };
    // Does nothing, so the boxes keep their contents when the cycle asks for a clear.
    b.clear = [] {};
    b.enter = [this] { cardNumberEdit->setFocus(); };
    // Leads a field number to its box. Numbers without a case of their own go to the card number.
    b.focusOf = [this](int field) -> QWidget* {
        switch (field) {
        case specialcards::PayrollField: return payrollFieldLookup;
        case specialcards::Department: return departmentLookup;
        default: return cardNumberEdit;
        }
    };
    DefinitionCycle::Options o;
    o.actions.saveCaption = QStringLiteral("&Kaydet");
    o.actions.cancelCaption = QStringLiteral("İ&ptal");
    o.actions.rowButtonsOffWhileEntering = false;
    o.headers = {QStringLiteral("Kart No"), QStringLiteral("Kart Türü")};
    o.removeQuestion = specialcards::kRemoveQuestion;
    o.removeAllQuestion = specialcards::kRemoveAllQuestion;
    // b and o are moved from here and must not be used afterwards. The grid and the actions are
    // made by the cycle and only published under this dialog's members.
    cycle_ = new DefinitionWindow<specialcards::Card>(this, std::move(b), std::move(o));
    grid = cycle_->grid();
    grid->setMinimumWidth(200);
    actions = cycle_->actions();

    cardNumberEdit = named(new QLineEdit(this), "cardNumberEdit");
    // Typing is limited to five digits. The pattern also matches an empty text, so typed() can
    // return a card with an empty number.
    cardNumberEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));
    cardNumberEdit->setMaximumWidth(80);
    toleranceEdit = named(new DurationEdit(2, this), "toleranceEdit");
    leaveCardButton = named(new QRadioButton(QStringLiteral("İzin Kartı"), this), "leaveCardButton");
    passCardButton = named(new QRadioButton(QStringLiteral("Bölümler Arası Geçiş Kartı"), this), "passCardButton");

    leaveBox = named(new QGroupBox(this), "leaveBox");
    payrollFieldLookup = named(new LookupBox(leaveBox), "payrollFieldLookup");
    excuseList = named(new QComboBox(leaveBox), "excuseList");
    // Has to come before the lineEdit() call below, which returns null for a combo box that isn't
    // editable.
    excuseList->setEditable(true);
    // The user may type an excuse that isn't offered; NoInsert keeps it from being added to the
    // list on Enter.
    excuseList->setInsertPolicy(QComboBox::NoInsert);
    excuseList->addItems({QStringLiteral("Görevli"), QStringLiteral("Hasta"), QStringLiteral("Yıllık İzin"),
                          QStringLiteral("Raporlu"), QStringLiteral("Özel"), QStringLiteral("SSK Vizite")});
    excuseList->lineEdit()->setMaxLength(15);
    refuseDoubleQuote(excuseList);
    excuseList->setEditText(QStringLiteral("Belirtin"));
    maxDurationEdit = named(new DurationEdit(2, leaveBox), "maxDurationEdit");
    paidButton = named(new QRadioButton(QStringLiteral("Ücretli İzin"), leaveBox), "paidButton");
    unpaidButton = named(new QRadioButton(QStringLiteral("Ücretsiz İzin"), leaveBox), "unpaidButton");
    fullDayButton = named(new QRadioButton(QStringLiteral("Tam Günlük"), leaveBox), "fullDayButton");
    hourlyButton = named(new QRadioButton(QStringLiteral("Saatlik"), leaveBox), "hourlyButton");
    autoExitBox = named(new QCheckBox(QStringLiteral("Otomatik Çıkış Tamamla"), leaveBox), "autoExitBox");
    auto* leaveForm = new QFormLayout(leaveBox);
    leaveForm->addRow(QStringLiteral("Ekleneceği Bordro Alanı"), payrollFieldLookup);
    leaveForm->addRow(QStringLiteral("Mazeret"), excuseList);
    leaveForm->addRow(QStringLiteral("Maksimum İzin Süresi"), maxDurationEdit);
    leaveForm->addRow(QStringLiteral("Türü"), pair(leaveBox, paidButton, unpaidButton));
    leaveForm->addRow(QStringLiteral("Süre"), pair(leaveBox, fullDayButton, hourlyButton));
    leaveForm->addRow(QString(), autoExitBox);

    passBox = named(new QGroupBox(this), "passBox");
    departmentLookup = named(new LookupBox(passBox), "departmentLookup");
    auto* passForm = new QFormLayout(passBox);
    passForm->addRow(QStringLiteral("Geçiş Yapılan Bölüm"), departmentLookup);

    auto* card = new QFormLayout;
    card->addRow(QStringLiteral("Kart No"), cardNumberEdit);
    card->addRow(QStringLiteral("GeçişToleransı"), toleranceEdit);
    // With the two kinds exclusive, leaveCardButton alone tells the kind: showKind() and typed()
    // take unchecked to mean a pass card.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(leaveCardButton);
    kinds->addButton(passCardButton);
    auto* details = new QVBoxLayout;
    details->addLayout(card);
    details->addWidget(leaveCardButton);
    details->addWidget(leaveBox);
    details->addWidget(passCardButton);
    details->addWidget(passBox);
    details->addStretch(1);
    cycle_->layOutListAndDetails(this, details);
    resize(680, 460);

    // A new window shows a paid full-day leave card.
    leaveCardButton->setChecked(true);
    paidButton->setChecked(true);
    fullDayButton->setChecked(true);
    // Called by hand because the button was checked before the connection below. Listening to
    // leaveCardButton is enough, as choosing either kind toggles it.
    showKind();
    connect(leaveCardButton, &QRadioButton::toggled, this, &TMKartF::showKind);
    refreshLookups();
    cycle_->load();
}

// Collects both lists first and fills the boxes afterwards with what was collected. If the
// department read fails and attempt() returns, the payroll fields are still offered and the
// department box gets an empty list.
void TMKartF::refreshLookups() {
    std::vector<CodeName> fields, departments;
    form::attempt(this, [&] {
        for (const auto& f : payrollfields::list(session_.db())) fields.push_back({f.code, f.name});
        for (const auto& d : codes::list(session_.db(), codes::departments())) departments.push_back({d.code, d.name});
    });
    payrollFieldLookup->setItems(fields);
    departmentLookup->setItems(departments);
}

void TMKartF::showCard(const specialcards::Card& c) {
    cardNumberEdit->setText(c.number);
    toleranceEdit->setMinutes(c.tolerance);
    // A pass card empties the payroll field, the duration and the excuse, so nothing of an earlier
    // leave card remains there. The paid, length and auto-exit choices stay as they were.
    if (!c.leave) {
        // The group unchecks leaveCardButton in turn, and that change of kind runs showKind().
        passCardButton->setChecked(true);
        payrollFieldLookup->clearChoice();
        maxDurationEdit->clear();
        excuseList->setEditText(QString());
        departmentLookup->selectCode(c.area);
        return;
    }
    leaveCardButton->setChecked(true);
    // Drops the department left by a pass card shown before; the area is selected as a payroll
    // field further down.
    departmentLookup->clearChoice();
    excuseList->setEditText(c.excuse);
    maxDurationEdit->setMinutes(c.maxMinutes);
    (c.paid ? paidButton : unpaidButton)->setChecked(true);
    (c.fullDay ? fullDayButton : hourlyButton)->setChecked(true);
    payrollFieldLookup->selectCode(c.area);
    autoExitBox->setChecked(c.autoExit);
}

void TMKartF::showKind() {
    leaveBox->setEnabled(leaveCardButton->isChecked());
    passBox->setEnabled(!leaveCardButton->isChecked());
}

// Reads the leave boxes even while their group is disabled, so a pass card carries the excuse,
// duration and choices on screen along with it. Only the area is picked by kind.
specialcards::Card TMKartF::typed() const {
    specialcards::Card c;
    c.number = cardNumberEdit->text();
    c.tolerance = toleranceEdit->minutes();
    c.leave = leaveCardButton->isChecked();
    c.area = c.leave ? payrollFieldLookup->currentCode() : departmentLookup->currentCode();
    c.excuse = excuseList->currentText();
    c.maxMinutes = maxDurationEdit->minutes();
    c.paid = paidButton->isChecked();
    c.fullDay = fullDayButton->isChecked();
    c.autoExit = autoExitBox->isChecked();
    return c;
}
