/*
 * Maintains pay periods in a list with detail boxes, optionally narrowed to the periods between
 * two dates. DefinitionWindow runs the cycle through the lambdas set in the constructor, while
 * between_ decides which query fills the list at each load. Data takes a different shape each way:
 * showPeriod receives a Period with field and group codes, whereas typed returns an Input that
 * carries them as names. The boxes and their items must be ready before the first load.
 */
#include "TDonemF.h"

#include "definitions/WorkGroups.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "data/PayrollColumns.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An empty hint leaves the tooltip untouched, so boxes without help text can use the same helper.
template <class W> W* named(W* w, const char* name, const QString& hint = {}) {
    w->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) w->setToolTip(hint);
    return w;
}

// Accepts 0 to 99 in at most two digits. The validator has the edit as its parent and is deleted
// with it. A box left empty reads as 0 in typed().
QLineEdit* daysBox(QWidget* parent, const char* name, const QString& hint) {
    auto* e = named(new QLineEdit(parent), name, hint);
    e->setValidator(new QIntValidator(0, 99, e));
    e->setMaxLength(2);
    e->setMaximumWidth(40);
    return e;
}

}  // namespace

TDonemF::TDonemF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TDonemF"));
    setWindowTitle(QStringLiteral("Dönem Tanımlamaları"));
    DefinitionBinding<payperiods::Period> b;
    // Looks at between_ on each call, so the filter buttons need only set or reset it and load
    // again, and any later reload keeps the filter in force.
    b.list = [this] {
        return between_ ? payperiods::between(session_.db(), between_->first, between_->second)
                        : payperiods::list(session_.db());
    };
    b.columns = [](const payperiods::Period& p) {
        return QStringList{p.name, turkish::shortDate(p.start), turkish::shortDate(p.end)};
    };
    // The Period handed in is ignored and the boxes are read again through the member typed(),
    // because payperiods expects an Input. The same holds for change, which takes just the code
    // from the record shown.
    b.add = [this](const payperiods::Period&) { return payperiods::add(session_.db(), typed()); };
    b.change = [this](const payperiods::Period& shown, const payperiods::Period&) {
        return payperiods::change(session_.db(), shown.code, typed());
    };
    b.remove = [this](const payperiods::Period& shown) { payperiods::remove(session_.db(), shown.code); };
    b.removeAll = [this] { payperiods::removeAll(session_.db()); };
    // Asks with the text now in the name box, which can differ from the stored name if the user
    // has edited it.
    b.removeQuestion = [this](const payperiods::Period&) { return payperiods::removeQuestion(nameEdit->text()); };
    b.show = [this](const payperiods::Period& p) { showPeriod(p); };
    // Fills in the name and nothing else, which is enough because add and change above do not use
    // this record. A new binding that does use it would find the other members at their defaults.
    b.typed = [this] {
        payperiods::Period p;
        p.name = nameEdit->text();
        return p;
    };
    b.clear = [this] { clearBoxes(); };
    // Empties the name alone: dates, fields, times and group keep their values and can serve as
    // the start of the next period. clearBoxes is the one that resets everything.
    b.enter = [this] {
        nameEdit->clear();
        nameEdit->setFocus();
    };
    // A problem with the dates leads to the end date, and an unlisted field number leads to the
    // name. The return type is written out because the branches return different widget classes,
    // from which a lambda cannot deduce one type.
    b.focusOf = [this](int field) -> QWidget* {
        switch (field) {
        case payperiods::Group: return groupBox;
        case payperiods::PayrollField: return addFieldBox;
        case payperiods::Dates: return endEdit;
        default: return nameEdit;
        }
    };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Dönem Adı"), QStringLiteral("Başlangıç"), QStringLiteral("Bitiş")};
    o.removeAllQuestion = payperiods::kRemoveAllQuestion;
    o.showAdded = true;
    // The lambdas in b refer to boxes that are not created until below, so no load may happen
    // between here and the end of the constructor.
    cycle_ = new DefinitionWindow<payperiods::Period>(this, std::move(b), std::move(o));
    grid = cycle_->grid();
    grid->setMinimumWidth(330);
    actions = cycle_->actions();

    nameEdit = named(new TextBox(30, this), "nameEdit");
    startEdit =
        named(new DateEdit(this), "startEdit", QStringLiteral("Dönemin Hangi Tarihde Başlayacağını Belirtiniz"));
    endEdit = named(new DateEdit(this), "endEdit", QStringLiteral("Dönemin Hangi Tarihde Biteceğini Belirtiniz"));
    dayCountLabel = named(new QLabel(this), "dayCountLabel");
    addFieldBox = named(new LookupBox(this), "addFieldBox",
                        QStringLiteral("Dönemlik Çalışma Eksiğinin Ekleneceği Bordro Alanını Seçiniz"));
    addTimeEdit =
        named(new DurationEdit(2, this), "addTimeEdit", QStringLiteral("Bordro Alanına Eklenecek Süreyi Giriniz"));
    addDaysEdit = daysBox(this, "addDaysEdit", QStringLiteral("SSK Alanına Eklenecek Süreyi Giriniz"));
    removeFieldBox = named(new LookupBox(this), "removeFieldBox",
                           QStringLiteral("Dönemlik Çalışma Fazlasının Çıkartılacağı Bordro Alanını Seçiniz"));
    removeTimeEdit = named(new DurationEdit(2, this), "removeTimeEdit",
                           QStringLiteral("Bordro Alanından Çıkartılacak Süreyi Giriniz"));
    removeDaysEdit = daysBox(this, "removeDaysEdit", QStringLiteral("SSK Alanından Çıkartılacak Süreyi Giriniz"));
    groupBox = named(new LookupBox(this), "groupBox", QStringLiteral("Dönemin Hangi Gruba Ait Olduğunu Seçiniz"));

    // Builds the frame shared by the shortfall and the excess. The three boxes were created as
    // children of the dialog; adding them to the layout of the group box makes them its children.
    auto balance = [this](const QString& title, const QString& fieldLabel, LookupBox* field, DurationEdit* time,
                          QLineEdit* days) {
        auto* box = new QGroupBox(title, this);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(fieldLabel, box), 0, 0);
        g->addWidget(field, 0, 1);
        g->addWidget(time, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Gün"), box), 0, 3);
        g->addWidget(days, 0, 4);
        g->setColumnStretch(1, 1);
        return box;
    };
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Dönem Adı"), nameEdit);
    top->addRow(QStringLiteral("Başlangıç "), startEdit);
    top->addRow(QStringLiteral("Bitiş Tarihi"), endEdit);
    top->addRow(QStringLiteral("Toplam Gün Sayısı"), dayCountLabel);
    auto* groupRow = new QFormLayout;
    groupRow->addRow(QStringLiteral("Grubu"), groupBox);

    // Taken once so that both filter dates start equal, even if midnight passes in between.
    const QDate today = QDate::currentDate();
    auto* filter = new QGroupBox(QStringLiteral(" Filitreleme Bilgileri "), this);
    filterFromEdit = named(new DateEdit(filter), "filterFromEdit");
    filterToEdit = named(new DateEdit(filter), "filterToEdit");
    filterFromEdit->setDate(today);
    filterToEdit->setDate(today);
    betweenButton = named(new QPushButton(QStringLiteral("Arasındaki Dönemler"), filter), "betweenButton");
    allButton = named(new QPushButton(QStringLiteral("Tüm Dönemleri Listele"), filter), "allButton");
    auto* f = new QGridLayout(filter);
    f->addWidget(filterFromEdit, 0, 0);
    f->addWidget(new QLabel(QStringLiteral("İle"), filter), 0, 1);
    f->addWidget(filterToEdit, 0, 2);
    f->addWidget(betweenButton, 1, 0);
    f->addWidget(allButton, 1, 2);
    // The empty column 3 takes the spare width, which keeps the date boxes and buttons together on
    // the left.
    f->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 3);

    auto* details = new QVBoxLayout;
    details->addLayout(top);
    details->addWidget(balance(QStringLiteral("Dönemlik Çalışma Eksiği"), QStringLiteral("Ekleneceği Alan"),
                               addFieldBox, addTimeEdit, addDaysEdit));
    details->addWidget(balance(QStringLiteral("Dönemlik Çalışma Fazlası"), QStringLiteral("Çıkarılacağı Alan"),
                               removeFieldBox, removeTimeEdit, removeDaysEdit));
    details->addLayout(groupRow);
    details->addWidget(filter);
    details->addStretch(1);
    cycle_->layOutListAndDetails(this, details);
    resize(860, 500);

    connect(startEdit, &QDateEdit::dateChanged, this, &TDonemF::countDays);
    connect(endEdit, &QDateEdit::dateChanged, this, &TDonemF::countDays);
    // Copies the two dates at the click. Editing them afterwards does not alter the list until the
    // button is pressed again.
    connect(betweenButton, &QPushButton::clicked, this, [this] {
        between_ = std::pair{filterFromEdit->date(), filterToEdit->date()};
        cycle_->load();
    });
    connect(allButton, &QPushButton::clicked, this, [this] {
        between_.reset();
        cycle_->load();
    });

    // Both lists are read before a box is filled, so a failing query leaves all three lookups
    // without items, not some of them. This has to come before the load, because showPeriod
    // selects by code among these items.
    form::attempt(this, [&] {
        std::vector<CodeName> fields, groups;
        for (const auto& field : db::payroll::fields(session_.db())) fields.push_back({field.code, field.name});
        for (const auto& g : workgroups::list(session_.db())) groups.push_back({g.code, g.name});
        addFieldBox->setItems(fields);
        removeFieldBox->setItems(fields);
        groupBox->setItems(groups);
    });
    // Puts today in the date boxes and a day count in the label, so they have a defined state
    // before load shows a period.
    clearBoxes();
    cycle_->load();
}

// Recomputes from the two boxes and keeps no state, so it can be called as often as needed, and
// runs at each date change.
void TDonemF::countDays() {
    dayCountLabel->setText(QString::number(payperiods::dayCount(startEdit->date(), endEdit->date())));
}

void TDonemF::showPeriod(const payperiods::Period& p) {
    addFieldBox->selectCode(p.addField);
    removeFieldBox->selectCode(p.removeField);
    groupBox->selectCode(p.group);
    nameEdit->setText(p.name);
    addTimeEdit->setMinutes(p.addMinutes);
    removeTimeEdit->setMinutes(p.removeMinutes);
    addDaysEdit->setText(QString::number(p.addDays));
    removeDaysEdit->setText(QString::number(p.removeDays));
    startEdit->setDate(p.start);
    endEdit->setDate(p.end);
    // dateChanged is emitted when a date really changes; this call covers a period whose dates
    // equal those already in the boxes.
    countDays();
}

void TDonemF::clearBoxes() {
    nameEdit->clear();
    for (LookupBox* box : {addFieldBox, removeFieldBox, groupBox}) box->clearChoice();
    addTimeEdit->clear();
    removeTimeEdit->clear();
    addDaysEdit->clear();
    removeDaysEdit->clear();
    // A date box is reset to today rather than emptied, so start and end are equal after a clear.
    startEdit->setDate(QDate::currentDate());
    endEdit->setDate(QDate::currentDate());
    countDays();
}

// Lookups are passed on by their displayed text, so finding the matching codes is left to
// payperiods. Times are in minutes, and a blank day box becomes 0 because toInt returns 0 for text
// that is not a number.
payperiods::Input TDonemF::typed() const {
    payperiods::Input in;
    in.name = nameEdit->text();
    in.start = startEdit->date();
    in.end = endEdit->date();
    in.addFieldName = addFieldBox->currentText();
    in.addMinutes = addTimeEdit->minutes();
    in.addDays = addDaysEdit->text().toInt();
    in.removeFieldName = removeFieldBox->currentText();
    in.removeMinutes = removeTimeEdit->minutes();
    in.removeDays = removeDaysEdit->text().toInt();
    in.groupName = groupBox->currentText();
    return in;
}
