/*
 * Builds the settings dialog of the leave report and turns its boxes into a preview or a printout.
 * Both buttons take the same path: selectRows() reads the rows that match filter() and binds them
 * to a data set, and only when that succeeds does TRPreviewF get the data with the template named
 * by templateName(). The rows are read anew for each press. The order of the items in the duration
 * and type lists matters, because filter() casts their positions to enum values.
 */
#include "TPerIzinF.h"

#include "reports/ui/TRPreviewF.h"

#include "attendance/ui/CardNumberField.h"
#include "definitions/CodeTables.h"

#include "app/core/Session.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Adding items to an empty combo box selects the first one, so the three lists made here start at
// "Tümü".
QComboBox* list(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

}  // namespace

TPerIzinF::TPerIzinF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPerIzinF"));
    setWindowTitle(QStringLiteral("İzinli Personel Rapor Ayarları"));

    // Read once, so both ends of the range come from the same month even if the day changes while
    // the window is built.
    const QDate today = QDate::currentDate();
    fromEdit = named(new DateEdit(this), "fromEdit");
    toEdit = named(new DateEdit(this), "toEdit");
    fromEdit->setDate(QDate(today.year(), today.month(), 1));
    // The last day follows the month's length: 30 in April, and 29 in the February of a leap year.
    toEdit->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    auto* dates = new QFormLayout;
    dates->addRow(QStringLiteral("Başlangıç Tarihi"), fromEdit);
    dates->addRow(QStringLiteral("Bitiş Tarihi"), toEdit);

    groupLookup = named(new LookupBox(this), "groupLookup");
    departmentLookup = named(new LookupBox(this), "departmentLookup");
    dutyLookup = named(new LookupBox(this), "dutyLookup");
    serviceLookup = named(new LookupBox(this), "serviceLookup");
    statusLookup = named(new LookupBox(this), "statusLookup");
    companyLookup = named(new LookupBox(this), "companyLookup");
    auto* codes = new QFormLayout;
    codes->addRow(QStringLiteral("Grubu"), groupLookup);
    codes->addRow(QStringLiteral("Bölümü"), departmentLookup);
    codes->addRow(QStringLiteral("Görevi"), dutyLookup);
    codes->addRow(QStringLiteral("Servisi"), serviceLookup);
    codes->addRow(QStringLiteral("Durum"), statusLookup);
    codes->addRow(QStringLiteral("Firma"), companyLookup);

    auto* kind = new QGroupBox(QStringLiteral(" Rapor Türü "), this);
    perPersonButton =
        named(new QRadioButton(QStringLiteral("Kişi bazında detaylı izin raporu"), kind), "perPersonButton");
    // These two need no button group: they are the only radio buttons in kind, and Qt makes radio
    // buttons with the same parent exclusive.
    perDayButton = named(new QRadioButton(QStringLiteral("Gün bazında detaylı izin raporu"), kind), "perDayButton");
    perPersonButton->setChecked(true);
    auto* kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(perPersonButton);
    kindLayout->addWidget(perDayButton);

    auto* cards = new QGroupBox(QStringLiteral(" Kart Aralığı "), this);
    cardFromField = named(new CardNumberField(session_, cards), "cardFromField");
    cardToField = named(new CardNumberField(session_, cards), "cardToField");
    auto* cardLayout = new QFormLayout(cards);
    cardLayout->addRow(QStringLiteral("Kart No Başlangıç"), cardFromField);
    cardLayout->addRow(QStringLiteral("Kart No Bitiş"), cardToField);

    auto* leave = new QGroupBox(QStringLiteral(" İzin Bilgileri "), this);
    // Positions 0, 1 and 2 become LeaveFilter::Duration values in filter(). Inserting or moving an
    // item here without changing the enum would select other leaves than the text says.
    durationList =
        list(leave, "durationList",
             {QStringLiteral("Tümü"), QStringLiteral("Tam Günlük İzinler"), QStringLiteral("Saatlik İzinler")});
    // Tied by position to LeaveFilter::Type in the same way.
    typeList = list(leave, "typeList",
                    {QStringLiteral("Tümü"), QStringLiteral("Ücretli İzinler"), QStringLiteral("Ücretsiz İzinler")});
    // Here the text itself goes into the filter, so rewording an item changes what is searched
    // for. Only the first position has a special meaning.
    excuseList =
        list(leave, "excuseList",
             {QStringLiteral("Tümü"), QStringLiteral("Hasta"), QStringLiteral("Yıllık İzin"), QStringLiteral("Görevli"),
              QStringLiteral("Raporu"), QStringLiteral("Özel"), QStringLiteral("SSK Vizite")});
    auto* leaveLayout = new QFormLayout(leave);
    leaveLayout->addRow(QStringLiteral("Süre"), durationList);
    leaveLayout->addRow(QStringLiteral("Türü"), typeList);
    leaveLayout->addRow(QStringLiteral("Mazeret"), excuseList);

    previewButton = named(new QPushButton(QStringLiteral("Ö&nizleme"), this), "previewButton");
    printButton = named(new QPushButton(QStringLiteral("&Yazdır"), this), "printButton");
    closeButton = form::closeButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(previewButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);

    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addLayout(codes);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(kind);
    right->addWidget(cards);
    right->addWidget(leave);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(previewButton, &QPushButton::clicked, this, &TPerIzinF::preview);
    connect(printButton, &QPushButton::clicked, this, &TPerIzinF::print);
    installEnterMovesOn(this);

    // The lookups are filled one after the other in this order. A read that fails leaves the boxes
    // before it filled and gives no items to its own box and those after it.
    form::attempt(this, [&] {
        const std::pair<LookupBox*, const char*> lookups[] = {{groupLookup, "GRUP"},   {departmentLookup, "BOLUM"},
                                                              {dutyLookup, "GOREV"},   {serviceLookup, "SERVIS"},
                                                              {statusLookup, "DURUM"}, {companyLookup, "FIRMA"}};
        for (const auto& [box, table] : lookups) {
            box->setMinimumContentsLength(20);
            // The width follows the 20 characters set above and not the longest name, so a long
            // entry can't stretch the column.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            std::vector<CodeName> items;
            // codes:: still means the namespace although a local layout is also called codes: a
            // name before :: is looked up without regard to variables.
            for (const codes::Entry& e : codes::entries(session_.db(), table)) items.push_back({e.code, e.name});
            box->setItems(items);
        }
    });
}

// Built from the boxes at each call, with nothing kept between calls, so a change made after a
// preview counts in the next print.
report::LeaveFilter TPerIzinF::filter() const {
    report::LeaveFilter f;
    f.from = fromEdit->date();
    f.to = toEdit->date();
    f.group = groupLookup->currentCode();
    f.department = departmentLookup->currentCode();
    f.duty = dutyLookup->currentCode();
    f.service = serviceLookup->currentCode();
    f.status = statusLookup->currentCode();
    f.company = companyLookup->currentCode();
    // Trimming turns a card number of nothing but spaces into an empty text.
    f.cardFrom = cardFromField->text().trimmed();
    f.cardTo = cardToField->text().trimmed();
    // The cast checks nothing: the third item, at position 2, becomes Duration(2) whatever the
    // enum calls it.
    f.duration = report::LeaveFilter::Duration(durationList->currentIndex());
    f.type = report::LeaveFilter::Type(typeList->currentIndex());
    // Position 0, "Tümü", and -1, no selection, leave the excuse at its default. Position 1 sets
    // it to "Hasta".
    if (excuseList->currentIndex() > 0) f.excuse = excuseList->currentText();
    f.perPerson = perPersonButton->isChecked();
    return f;
}

// Looks at the same button as perPerson in filter(), so the rows and the layout agree. The two
// must be changed together.
QString TPerIzinF::templateName() const {
    return perPersonButton->isChecked() ? QStringLiteral("Kisisel_Izin.frf") : QStringLiteral("Izin_Genel.frf");
}

// The filter is built inside attempt(), together with the read and the binding. The result tells
// the callers whether there is data to show; on false they open no preview and print nothing.
bool TPerIzinF::selectRows(report::DataSets& data) {
    return form::attempt(this, [&] { data.bind(QStringLiteral("Izin"), report::leaveRows(session_.db(), filter())); });
}

void TPerIzinF::preview() {
    // Lives only until this method returns, and starts empty for each preview.
    report::DataSets data;
    if (selectRows(data)) TRPreviewF::previewTemplate(this, session_.home(), templateName(), data);
}

void TPerIzinF::print() {
    report::DataSets data;
    if (selectRows(data)) TRPreviewF::printTemplate(this, session_.home(), templateName(), data);
}
