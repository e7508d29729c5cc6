/*
 * Maintains the daily schedules: a list on one side and, for the chosen entry, its name, clock
 * times, payroll bands, penalties, calculation options and breaks. A DefinitionWindow drives the
 * work through callbacks: showSchedule spreads a Schedule over the boxes and typed collects one
 * from them again, so the two must cover the same fields. Schedules pass through
 * schedules::onClock before they are listed, and a cleared form starts from blankOnClock. The
 * boxes are created first, then the payroll fields are put into the lookups, and the list is
 * loaded last.
 */
#include "Tpuanbilgif.h"

#include "definitions/PayrollFields.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Takes up to three digits and no sign. An empty box is allowed as well and is read as 0 by
// typed(). The validator belongs to the box and is deleted with it.
QLineEdit* percentBox(QWidget* parent, const char* name) {
    auto* e = named(new QLineEdit(parent), QLatin1String(name));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return e;
}

// Object names and labels of the time boxes, matched by position. Both must keep the order of
// schedules::kTimes, since the same index picks the member of Schedule to show or collect;
// swapping two entries in one list alone would put a time under the wrong label.
const char* const kTimeNames[] = {"igs", "ggt", "egt", "dcs", "ect", "gct"};
const char* const kTimeLabels[] = {"İçeri Giriş Saati",  "Geç Gelme Toleransı",   "Erken Gelme Toleransı",
                                   "Dışarı Çıkış Saati", "Erken Çıkma Toleransı", "Geç Çıkma Toleransı"};

}  // namespace

Tpuanbilgif::Tpuanbilgif(Session& session, QWidget* parent) : QDialog(parent) {
    using schedules::Schedule;
    setObjectName(QStringLiteral("Tpuanbilgif"));
    setWindowTitle(QStringLiteral("Günlük Çalışma Saatleri"));
    // The callbacks outlive this constructor. Capturing session by reference is possible because
    // it refers to the caller's object, which must therefore live as long as the dialog.
    DefinitionBinding<Schedule> b;
    // Each stored schedule is converted before it is listed, so the callbacks for showing,
    // changing and removing all receive the converted form.
    b.list = [&session] {
        std::vector<Schedule> shown;
        for (const Schedule& s : schedules::list(session.db())) shown.push_back(schedules::onClock(s));
        return shown;
    };
    b.columns = [](const Schedule& s) { return QStringList{QString::number(s.code), s.name}; };
    b.add = [&session](const Schedule& s) { return schedules::add(session.db(), s); };
    // Gets the whole schedule as listed besides the typed one: typed() sets no code, so the
    // record's identity can only come from shown.
    b.change = [&session](const Schedule& shown, const Schedule& s) {
        return schedules::change(session.db(), shown, s);
    };
    b.remove = [&session](const Schedule& shown) { schedules::remove(session.db(), shown.code); };
    b.removeAll = [&session] { schedules::removeAll(session.db()); };
    b.show = [this](const Schedule& s) { showSchedule(s); };
    b.typed = [this] { return typed(); };
    b.clear = [this] { showSchedule(schedules::blankOnClock()); };
    // Names the box to go to when a field is refused. The first box stands for its whole group, so
    // a fault in the fourth time also leads to the first.
    b.focusOf = [this](int field) -> QWidget* {
        switch (field) {
        case schedules::Times: return timeEdits[0];
        // The page is brought to the front first, as a widget on a hidden tab cannot take the
        // focus.
        case schedules::Bands: pages->setCurrentIndex(0); return bandFieldLookups[0];
        default: return nameEdit;
        }
    };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Kodu"), QStringLiteral("Puantaj Tablosu Adı")};
    o.gridName = QStringLiteral("DBGrid1");
    o.removeQuestion = schedules::kRemoveQuestion;
    o.removeAllQuestion = schedules::kRemoveAllQuestion;
    o.actions.names = {"dxButton5", "dxButton4", "dxButton3", "dxButton2", "dxButton1"};
    o.closeName = "dxButton6";
    // Moves the binding and the options away, so both must be complete by now. The boxes used by
    // the callbacks do not exist yet; they are needed from the load at the end onwards.
    auto* cycle = new DefinitionWindow<Schedule>(this, std::move(b), std::move(o));
    grid = cycle->grid();
    grid->setMinimumWidth(220);
    actions = cycle->actions();

    nameEdit = named(new TextBox(30, this), QStringLiteral("Edit1"));
    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Puantaj Tablosu Adı"), this), 0, 0);
    header->addWidget(nameEdit, 0, 1, 1, 3);
    for (size_t i = 0; i < timeEdits.size(); ++i) {
        timeEdits[i] = named(new ClockEdit(this), QLatin1String(kTimeNames[i]));
        // The times fill two columns of three, each with a label and a box. Index 4 gives row 1 +
        // 1 = 2 and column 1 * 2 = 2, so its label is in column 2 and its box in column 3. Row 0
        // is taken by the name, and row 4 by the two day limits.
        const int row = 1 + int(i % 3), column = int(i / 3) * 2;
        header->addWidget(new QLabel(QString::fromUtf8(kTimeLabels[i]), this), row, column);
        header->addWidget(timeEdits[i], row, column + 1);
    }
    dayTurnEdit = named(new ClockEdit(this), QStringLiteral("Gdsaat"));
    dayEndEdit = named(new ClockEdit(this), QStringLiteral("meGunBit"));
    header->addWidget(new QLabel(QStringLiteral("Gün Dönüm Saati"), this), 4, 0);
    header->addWidget(dayTurnEdit, 4, 1);
    header->addWidget(new QLabel(QStringLiteral("Gün Bitiş Saati"), this), 4, 2);
    header->addWidget(dayEndEdit, 4, 3);
    header->setColumnStretch(4, 1);

    pages = named(new QTabWidget(this), QStringLiteral("pages"));
    pages->addTab(bandsPage(), QStringLiteral("Çalışma Saatleri"));
    pages->addTab(breaksPage(), QStringLiteral("Molalar"));

    auto* details = new QVBoxLayout;
    details->addLayout(header);
    details->addWidget(pages, 1);
    cycle->layOutListAndDetails(this, details);
    resize(1000, 640);

    std::vector<CodeName> fields;
    // If this read fails, the lookups offer only the fields gathered so far and the dialog still
    // opens.
    form::attempt(this, [&] {
        for (const auto& f : payrollfields::list(session.db())) fields.push_back({f.code, f.name});
    });
    for (LookupBox* l : bandFieldLookups) l->setItems(fields);
    fullDayFieldLookup->setItems(fields);
    // Has to come last: showing a schedule writes to every box and selects codes in the lookups,
    // which need their items by then.
    cycle->load();
}

QWidget* Tpuanbilgif::bandsPage() {
    auto* page = new QWidget(this);
    auto* bands = new QGridLayout;
    const char* const captions[] = {"Bordro Alanı", "Başlama", "Bitiş", "Min.", "Mak."};
    for (int c = 0; c < 5; ++c) bands->addWidget(new QLabel(QString::fromUtf8(captions[c]), page), 0, c);
    for (size_t i = 0; i < 6; ++i) {
        // Object names count from 1 while the arrays count from 0, so index 0 is named csb1, bs1
        // and so on. The same shift leaves grid row 0 to the captions.
        const QString n = QString::number(i + 1);
        bandFieldLookups[i] = named(new LookupBox(page), QStringLiteral("csb") + n);
        bandStartEdits[i] = named(new ClockEdit(page), QStringLiteral("bs") + n);
        bandEndEdits[i] = named(new ClockEdit(page), QStringLiteral("bts") + n);
        bandMinEdits[i] = named(new DurationEdit(2, page), QStringLiteral("min") + n);
        bandMaxEdits[i] = named(new DurationEdit(2, page), QStringLiteral("mak") + n);
        const int row = int(i) + 1;
        bands->addWidget(bandFieldLookups[i], row, 0);
        bands->addWidget(bandStartEdits[i], row, 1);
        bands->addWidget(bandEndEdits[i], row, 2);
        bands->addWidget(bandMinEdits[i], row, 3);
        bands->addWidget(bandMaxEdits[i], row, 4);
    }
    bands->setColumnStretch(0, 1);

    requiredEdit = named(new DurationEdit(2, page), QStringLiteral("Devamsizlik"));
    absencePenaltyEdit = named(new DurationEdit(2, page), QStringLiteral("DevCeza"));
    auto* day = new QFormLayout;
    day->addRow(QStringLiteral("Çalışılması Gereken Süre"), requiredEdit);
    day->addRow(QStringLiteral("Devamsızlığa Verilecek Ceza"), absencePenaltyEdit);

    auto* penalties = new QGroupBox(QStringLiteral(" Ceza Kesintileri "), page);
    latePercentEdit = percentBox(penalties, "Gceza");
    missingPercentEdit = percentBox(penalties, "Eksikceza");
    earlyExitPercentEdit = percentBox(penalties, "ErCeza");
    auto* penaltyForm = new QFormLayout(penalties);
    penaltyForm->addRow(QStringLiteral("Geç Kalma Cezası %"), latePercentEdit);
    penaltyForm->addRow(QStringLiteral("Eksik Süre Cezası %"), missingPercentEdit);
    penaltyForm->addRow(QStringLiteral("Erken Çıkma Cezası %"), earlyExitPercentEdit);

    auto* options = new QGroupBox(QStringLiteral(" Hesaplama Seçenekleri "), page);
    // The widgets of this group have the group box as parent, not the page. The layout reads as a
    // sentence: when the chosen field is greater than the duration, one full day is added to the
    // work.
    fullDayFieldLookup = named(new LookupBox(options), QStringLiteral("sskbalan"));
    fullDayThresholdEdit = named(new DurationEdit(2, options), QStringLiteral("sskesure"));
    pooledBox = named(new QCheckBox(QStringLiteral("Önce Normal Çalışmasını Daha Sonra Fazla Mesaisini Ver"), options),
                      QStringLiteral("HesaplamaTuru"));
    nextDayBox =
        named(new QCheckBox(QStringLiteral("Çalışmayı Bir Sonraki Güne Say"), options), QStringLiteral("chGunKay"));
    auto* optionLayout = new QGridLayout(options);
    optionLayout->addWidget(fullDayFieldLookup, 0, 0);
    optionLayout->addWidget(new QLabel(QStringLiteral("Alanı Büyükse"), options), 0, 1);
    optionLayout->addWidget(fullDayThresholdEdit, 0, 2);
    optionLayout->addWidget(new QLabel(QStringLiteral("Çalışmaya 1 (Bir) Tam Gün Ekle"), options), 0, 3);
    optionLayout->addWidget(pooledBox, 1, 0, 1, 4);
    optionLayout->addWidget(nextDayBox, 2, 0, 1, 4);

    auto* lower = new QHBoxLayout;
    lower->addLayout(day);
    lower->addWidget(penalties);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(bands);
    layout->addLayout(lower);
    layout->addWidget(options);
    layout->addStretch(1);
    return page;
}

QWidget* Tpuanbilgif::breaksPage() {
    auto* page = new QWidget(this);
    // This local layout hides the member grid, the list of schedules, inside this method.
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Mola Adı"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Başlama Saati"), page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bitiş Saati"), page), 0, 2);
    for (size_t i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        breakNameEdits[i] = named(new TextBox(20, page), QStringLiteral("mad") + n);
        breakStartEdits[i] = named(new ClockEdit(page), QStringLiteral("mbas") + n);
        breakEndEdits[i] = named(new ClockEdit(page), QStringLiteral("mbit") + n);
        grid->addWidget(breakNameEdits[i], int(i) + 1, 0);
        grid->addWidget(breakStartEdits[i], int(i) + 1, 1);
        grid->addWidget(breakEndEdits[i], int(i) + 1, 2);
    }
    grid->setColumnStretch(0, 1);
    // The captions and eight breaks use rows 0 to 8, so the empty row 9 takes the spare height and
    // keeps the breaks together at the top.
    grid->setRowStretch(9, 1);
    return page;
}

// Overwrites every box, so nothing of the schedule shown before remains. The loops run over the
// arrays in Schedule, and the box arrays must be at least as long.
void Tpuanbilgif::showSchedule(const schedules::Schedule& s) {
    nameEdit->setText(s.name);
    // kTimes holds pointers to members, so s.*kTimes[i] is the time that belongs to box i.
    for (size_t i = 0; i < timeEdits.size(); ++i) timeEdits[i]->setMinutes(s.*schedules::kTimes[i]);
    dayTurnEdit->setMinutes(s.dayTurn);
    dayEndEdit->setMinutes(s.dayEnd);
    for (size_t i = 0; i < s.bands.size(); ++i) {
        const schedules::Band& b = s.bands[i];
        bandFieldLookups[i]->selectCode(b.field);
        // A band without a payroll field gets -1 for both times, whatever is stored with it: a
        // start of 480 is shown as 480 (08:00) only when a field is set. The minimum and maximum
        // are shown either way.
        bandStartEdits[i]->setMinutes(b.field ? b.start : -1);
        bandEndEdits[i]->setMinutes(b.field ? b.end : -1);
        bandMinEdits[i]->setMinutes(b.min);
        bandMaxEdits[i]->setMinutes(b.max);
    }
    requiredEdit->setMinutes(s.required);
    absencePenaltyEdit->setMinutes(s.absencePenalty);
    latePercentEdit->setText(QString::number(s.latePercent));
    missingPercentEdit->setText(QString::number(s.missingPercent));
    earlyExitPercentEdit->setText(QString::number(s.earlyExitPercent));
    // Here 0 means that no field is chosen, unlike in the bands, where the field itself may be
    // absent. It becomes an empty choice, and typed() turns an empty choice back into 0.
    fullDayFieldLookup->selectCode(s.fullDayField ? std::optional<int>(s.fullDayField) : std::nullopt);
    fullDayThresholdEdit->setMinutes(s.fullDayThreshold);
    pooledBox->setChecked(s.pooled);
    nextDayBox->setChecked(s.nextDay);
    for (size_t i = 0; i < s.breaks.size(); ++i) {
        // A break without a name is shown with an empty text.
        breakNameEdits[i]->setText(s.breaks[i].name.value_or(QString()));
        breakStartEdits[i]->setMinutes(s.breaks[i].start);
        breakEndEdits[i]->setMinutes(s.breaks[i].end);
    }
}

// The counterpart of showSchedule: a field added to one must be added to the other, or a change
// would store its default value in place of the one shown. Nothing is checked here; the values are
// taken as the boxes give them.
schedules::Schedule Tpuanbilgif::typed() const {
    schedules::Schedule s;
    s.name = nameEdit->text();
    for (size_t i = 0; i < timeEdits.size(); ++i) s.*schedules::kTimes[i] = timeEdits[i]->minutes();
    s.dayTurn = dayTurnEdit->minutes();
    s.dayEnd = dayEndEdit->minutes();
    // The values follow the member order of Band: field, start, end, minimum, maximum. A lookup
    // with no choice gives a band without a field.
    for (size_t i = 0; i < s.bands.size(); ++i)
        s.bands[i] = {bandFieldLookups[i]->currentCode(), bandStartEdits[i]->minutes(), bandEndEdits[i]->minutes(),
                      bandMinEdits[i]->minutes(), bandMaxEdits[i]->minutes()};
    s.required = requiredEdit->minutes();
    s.absencePenalty = absencePenaltyEdit->minutes();
    // toInt() gives 0 for an empty text, so a percentage left blank means no penalty.
    s.latePercent = latePercentEdit->text().toInt();
    s.missingPercent = missingPercentEdit->text().toInt();
    s.earlyExitPercent = earlyExitPercentEdit->text().toInt();
    s.fullDayField = fullDayFieldLookup->currentCode().value_or(0);
    s.fullDayThreshold = fullDayThresholdEdit->minutes();
    s.pooled = pooledBox->isChecked();
    s.nextDay = nextDayBox->isChecked();
    // All break rows are collected, unused ones included, so each break keeps its position.
    for (size_t i = 0; i < s.breaks.size(); ++i)
        s.breaks[i] = {breakNameEdits[i]->text(), breakStartEdits[i]->minutes(), breakEndEdits[i]->minutes()};
    return s;
}
