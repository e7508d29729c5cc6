/*
 * Edits the day types in a list with a detail area, leaving the browsing and saving steps to a
 * DefinitionWindow that calls back into this dialog. showType() puts a record into the edits and
 * typed() reads them back for add and change. A refusal about the payroll field takes a detour:
 * the user is offered the dialog that defines such fields, and the lookup is then read again. The
 * lookup has to be filled before a record is shown, because showing one selects its field by code.
 * The four treatment buttons stand for the texts "1" to "4", and their colour follows their
 * checked state.
 */
#include "Ttatilf.h"

#include "TCalismaSistemleriF.h"

#include "definitions/PayrollFields.h"

#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Hands back the same pointer with its own type, so a widget can be created, named and stored in
// one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

Ttatilf::Ttatilf(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    using daytypes::DayType;
    setObjectName(QStringLiteral("Ttatilf"));
    setWindowTitle(QStringLiteral("Tatil Tanımlamaları"));
    DefinitionBinding<DayType> b;
    b.list = [&session] { return daytypes::list(session.db()); };
    b.columns = [](const DayType& t) {
        return QStringList{QString::number(t.code), t.name, TimeValues::MinutesToDurationText(t.minutes)};
    };
    // Passes the outcome of add or change through. A payroll field refusal stays a refusal even
    // after its text is emptied, so the record does not count as saved: the user has to save again
    // once a field is chosen.
    auto offered = [this](Check refused) {
        if (refused && refused->field == daytypes::PayrollField) {
            offerPayrollFields(refused->text);
            refused->text.clear();  // asked as a question
        }
        return refused;
    };
    b.add = [&session, offered](const DayType& t) { return offered(daytypes::add(session.db(), t)); };
    // The whole loaded record goes along with the typed one, since typed() does not fill in the
    // code.
    b.change = [&session, offered](const DayType& shown, const DayType& t) {
        return offered(daytypes::change(session.db(), shown, t));
    };
    b.removeQuestion = [](const DayType& shown) { return daytypes::removeQuestion(shown.name); };
    b.remove = [&session](const DayType& shown) { daytypes::removeNamed(session.db(), shown.name); };
    b.removeAll = [&session] { daytypes::removeAll(session.db()); };
    b.show = [this](const DayType& t) { showType(t); };
    b.typed = [this] { return typed(); };
    // A default-made DayType empties the details, so the defaults in that struct decide what a
    // cleared form shows.
    b.clear = [this] { showType({}); };
    // Every refusal other than the payroll field one sends the focus to the name.
    b.focusOf = [this](int field) -> QWidget* {
        return field == daytypes::PayrollField ? static_cast<QWidget*>(payrollFieldLookup) : nameEdit;
    };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Kodu"), QStringLiteral("Adı"), QStringLiteral("Hakedilen Süre")};
    o.gridName = QStringLiteral("DBGrid1");
    o.removeAllQuestion = daytypes::kRemoveAllQuestion;
    o.actions.names = {"dxButton2", "dxButton3", "dxButton4", "dxButton5", "dxButton6"};
    o.closeName = "dxButton1";
    auto* cycle = new DefinitionWindow<DayType>(this, std::move(b), std::move(o));
    grid = cycle->grid();
    grid->setMinimumWidth(240);
    actions = cycle->actions();

    nameEdit = named(new TextBox(30, this), "Edit1");
    durationEdit = named(new DurationEdit(2, this), "MaskEdit2");
    payrollFieldLookup = named(new LookupBox(this), "ComboBox2");
    daysEdit = named(new QLineEdit(this), "MaskEdit3");
    // Up to three digits, so 0 to 999; an empty box is allowed and is read as 0 by typed().
    daysEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), daysEdit));
    daysEdit->setMaximumWidth(daysEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* treatments = new QGroupBox(QStringLiteral(" Çalışmanın Hesaplama Türü "), this);
    auto* treatmentLayout = new QVBoxLayout(treatments);
    auto* group = new QButtonGroup(this);
    // Index i gives the object name RadioButton(i + 3) and the stored treatment i + 1: the first
    // button is RadioButton3 and stands for "1". The captions must come in that same order.
    for (size_t i = 0; i < treatmentButtons.size(); ++i) {
        auto* r = new QRadioButton(daytypes::treatmentCaptions().at(qsizetype(i)), treatments);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 3));
        group->addButton(r);
        treatmentLayout->addWidget(r);
        treatmentButtons[i] = r;
        // When the choice moves, both the button that loses it and the one that gains it emit
        // toggled, so the old lime is taken away too.
        connect(r, &QRadioButton::toggled, this, &Ttatilf::colourTreatments);
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Adı"), nameEdit);
    fields->addRow(QStringLiteral("Hakedilen Süre"), durationEdit);
    fields->addRow(QStringLiteral("Ekleneceği Bordro Alanı"), payrollFieldLookup);
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("Normal Çalışma Alanına"), this));
    days->addWidget(daysEdit);
    days->addWidget(new QLabel(QStringLiteral("Tam Gün Ekle"), this));
    days->addStretch(1);
    auto* details = new QVBoxLayout;
    details->addLayout(fields);
    details->addLayout(days);
    details->addWidget(treatments);
    details->addStretch(1);
    cycle->layOutListAndDetails(this, details);
    resize(760, 420);

    // No button has been toggled yet, so the first colouring must be asked for. The lookup is
    // filled next, ahead of load(), whose showType() needs the items to select from.
    colourTreatments();
    refreshFields();
    cycle->load();
}

// Reads the payroll fields anew; called at start and again after the user has been in the dialog
// that defines them.
void Ttatilf::refreshFields() {
    std::vector<CodeName> items;
    form::attempt(this, [&] {
        for (const auto& f : payrollfields::list(session_.db())) items.push_back({f.code, f.name});
    });
    payrollFieldLookup->setItems(items);
}

void Ttatilf::showType(const daytypes::DayType& t) {
    nameEdit->setText(t.name);
    durationEdit->setMinutes(t.minutes);
    payrollFieldLookup->selectCode(t.field);
    daysEdit->setText(QString::number(t.fullDays));
    showTreatment(t.treatment);
}

// With no payroll field selected the field becomes 0, the value daytypes gets to judge. With no
// button checked, treatment keeps the default of DayType; with the third checked it becomes "3".
daytypes::DayType Ttatilf::typed() const {
    daytypes::DayType t;
    t.name = nameEdit->text();
    t.minutes = durationEdit->minutes();
    t.field = payrollFieldLookup->currentCode().value_or(0);
    t.fullDays = daysEdit->text().toInt();
    for (size_t i = 0; i < treatmentButtons.size(); ++i)
        if (treatmentButtons[i]->isChecked()) t.treatment = QString::number(i + 1);
    return t;
}

// Text that is not a number converts to 0 and, like "0", matches no button; "2" checks the one at
// index 1.
void Ttatilf::showTreatment(const QString& treatment) {
    const int chosen = treatment.toInt();
    // The buttons share one group, so the first can supply it. An exclusive group does not let its
    // checked button be unchecked, so without lifting this for the loop an earlier choice would
    // survive a "0".
    QButtonGroup* group = treatmentButtons[0]->group();
    // "0": none of the four is chosen.
    group->setExclusive(false);
    for (size_t i = 0; i < treatmentButtons.size(); ++i) treatmentButtons[i]->setChecked(int(i) + 1 == chosen);
    group->setExclusive(true);
    colourTreatments();
}

// The chosen treatment in lime, the others white.
void Ttatilf::colourTreatments() {
    for (QRadioButton* r : treatmentButtons)
        r->setStyleSheet(r->isChecked() ? QStringLiteral("background-color: lime")
                                        : QStringLiteral("background-color: white"));
}

// On No the lookup stays as it was. On Yes exec() blocks until the other dialog closes; the list
// is then read again and its first entry selected, if there is one, which need not be the field
// just added.
void Ttatilf::offerPayrollFields(const QString& question) {
    if (!Desktop::current().question(this, titles::kMissing, question)) return;
    TCalismaSistemleriF fields(session_, TCalismaSistemleriF::Bordro, this);
    fields.exec();
    refreshFields();
    if (payrollFieldLookup->count() > 0) payrollFieldLookup->setCurrentIndex(0);
}
