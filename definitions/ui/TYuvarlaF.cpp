#include "TYuvarlaF.h"

#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"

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

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QComboBox* directionBox(QWidget* parent, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems({QStringLiteral("+"), QStringLiteral("-")});
    return c;
}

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

    readSteps();
    connect(pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) loadRules();
    });
}

QWidget* TYuvarlaF::stepsPage() {
    auto* page = new QWidget(this);
    eUcret = named(new AmountEdit(page), "eUcret");
    eUcret->setMaximumWidth(140);
    ComboBox1 = directionBox(page, "ComboBox1");
    MaskEdit2 = named(new QLineEdit(page), "MaskEdit2");
    MaskEdit2->setInputMask(QStringLiteral("00;0"));
    MaskEdit2->setMaximumWidth(60);
    ComboBox2 = directionBox(page, "ComboBox2");
    dxButton1 = named(new QPushButton(QStringLiteral("K&aydet"), page), "dxButton1");
    dxButton1->setAutoDefault(false);

    auto* steps = new QGridLayout;
    steps->addWidget(new QLabel(QStringLiteral("Ücret Yuvarlaması"), page), 0, 0);
    steps->addWidget(eUcret, 0, 1);
    steps->addWidget(new QLabel(QStringLiteral("Yön"), page), 0, 2);
    steps->addWidget(ComboBox1, 0, 3);
    steps->addWidget(new QLabel(QStringLiteral("Saat Yuvarlaması"), page), 1, 0);
    steps->addWidget(MaskEdit2, 1, 1);
    steps->addWidget(new QLabel(QStringLiteral("Yön"), page), 1, 2);
    steps->addWidget(ComboBox2, 1, 3);
    steps->setColumnStretch(4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(dxButton1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(steps);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(MaskEdit2, &QLineEdit::editingFinished, this, &TYuvarlaF::normaliseMinuteStep);
    connect(eUcret, &AmountEdit::left, this, &TYuvarlaF::normaliseAmountStep);
    connect(dxButton1, &QPushButton::clicked, this, &TYuvarlaF::saveSteps);
    return page;
}

QWidget* TYuvarlaF::rulesPage() {
    auto* page = new QWidget(this);
    DBGrid1 = named(new RecordGrid(page), "DBGrid1");
    model_ = new TableModel({QStringLiteral("Kodu"), QStringLiteral("Giriş saati"), QStringLiteral("Çıkış Saati"),
                             QStringLiteral("Yuv.Saat"), QStringLiteral("Arası"), QStringLiteral("Tür")},
                            page);
    DBGrid1->setModel(model_);
    mskGiris = named(new ClockEdit(page), "mskGiris");
    mskCikis = named(new ClockEdit(page), "mskCikis");
    mskYuv = named(new ClockEdit(page), "mskYuv");
    mskYuvBit = named(new ClockEdit(page), "mskYuvBit");
    auto* kind = new QGroupBox(QStringLiteral(" Tür "), page);
    RadioButton1 = named(new QRadioButton(QStringLiteral("Giriş"), kind), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Çıkış"), kind), "RadioButton2");
    RadioButton1->setChecked(true);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(RadioButton1);
    kindLayout->addWidget(RadioButton2);
    ruleActions = new DefinitionActions(page, {DefinitionActions::DeleteAll | DefinitionActions::Delete |
                                                   DefinitionActions::Change | DefinitionActions::Save});
    ruleActions->saveButton()->setObjectName(QStringLiteral("bKaydet"));
    ruleActions->changeButton()->setObjectName(QStringLiteral("bDegistir"));
    ruleActions->deleteButton()->setObjectName(QStringLiteral("bSil"));
    ruleActions->deleteAllButton()->setObjectName(QStringLiteral("bTunubuSil"));

    auto* times = new QHBoxLayout;
    auto labelled = [&](const QString& label, QWidget* w) {
        times->addWidget(new QLabel(label, page));
        times->addWidget(w);
    };
    labelled(QStringLiteral("Giriş saati"), mskGiris);
    labelled(QStringLiteral("Çıkış Saati"), mskCikis);
    labelled(QStringLiteral("Yuv.Saat"), mskYuv);
    labelled(QStringLiteral("Arası"), mskYuvBit);
    times->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(times);
    layout->addWidget(kind);
    layout->addLayout(ruleActions->row());

    connect(DBGrid1, &RecordGrid::rowShown, this, &TYuvarlaF::showRule);
    for (auto [edit, field] : {std::pair{mskGiris, rounding::From}, {mskCikis, rounding::To},
                               {mskYuv, rounding::Target}, {mskYuvBit, rounding::TargetTo}})
        connect(edit, &ClockEdit::left, this, [this, edit, field] { checkLeft(edit, field); });
    connect(ruleActions->saveButton(), &QPushButton::clicked, this, &TYuvarlaF::saveRule);
    connect(ruleActions->changeButton(), &QPushButton::clicked, this, &TYuvarlaF::changeRule);
    connect(ruleActions->deleteButton(), &QPushButton::clicked, this, &TYuvarlaF::removeRule);
    connect(ruleActions->deleteAllButton(), &QPushButton::clicked, this, &TYuvarlaF::removeAllRules);
    return page;
}

void TYuvarlaF::readSteps() {
    rounding::Steps s;
    if (!form::attempt(this, [&] { s = rounding::read(session_.db()); })) return;
    eUcret->setValue(s.amountStep);
    ComboBox1->setCurrentText(s.amountDirection);
    MaskEdit2->setText(QStringLiteral("%1").arg(s.minuteStep, 2, 10, QLatin1Char('0')));
    ComboBox2->setCurrentText(s.minuteDirection);
}

void TYuvarlaF::normaliseMinuteStep() {
    if (MaskEdit2->displayText().toInt() < 1) MaskEdit2->setText(QStringLiteral("01"));
}

void TYuvarlaF::normaliseAmountStep() {
    const double v = eUcret->value().value_or(0);
    if (v < 0.01) eUcret->setValue(rounding::usableAmountStep(v));
}

void TYuvarlaF::saveSteps() {
    // Saved as the boxes show them after leaving: a step never below the smallest.
    normaliseMinuteStep();
    normaliseAmountStep();
    const rounding::Steps s{MaskEdit2->displayText().toInt(), ComboBox2->currentText(), eUcret->value().value_or(0),
                            ComboBox1->currentText()};
    form::attempt(this, [&] { rounding::save(session_.db(), s); });
    readSteps();
}

void TYuvarlaF::loadRules() {
    form::attempt(this, [this] { rules_ = rounding::rules(session_.db()); });
    std::vector<QStringList> texts;
    for (const rounding::Rule& r : rules_)
        texts.push_back({QString::number(r.code), timeText(r.from), timeText(r.to), timeText(r.targetFrom),
                         timeText(r.targetTo),
                         r.kind == QLatin1String("G") ? QStringLiteral("Giriş") : QStringLiteral("Çıkış")});
    model_->setRows(std::move(texts));
    DBGrid1->setCurrentRow(0);
    ruleActions->browse(!rules_.empty());
}

void TYuvarlaF::showRule(int row) {
    if (row < 0 || row >= int(rules_.size())) return;
    const rounding::Rule& r = rules_[size_t(row)];
    mskGiris->setMinutes(r.from);
    mskCikis->setMinutes(r.to);
    mskYuv->setMinutes(r.targetFrom);
    mskYuvBit->setMinutes(r.targetTo);
    (r.kind == QLatin1String("G") ? RadioButton1 : RadioButton2)->setChecked(true);
}

rounding::Rule TYuvarlaF::typedRule() const {
    return {0, mskGiris->minutes(), mskCikis->minutes(), mskYuv->minutes(), mskYuvBit->minutes(),
            RadioButton1->isChecked() ? QStringLiteral("G") : QStringLiteral("C")};
}

ClockEdit* TYuvarlaF::box(int field) const {
    switch (field) {
    case rounding::From: return mskGiris;
    case rounding::To: return mskCikis;
    case rounding::Target: return mskYuv;
    default: return mskYuvBit;
    }
}

void TYuvarlaF::checkLeft(ClockEdit* edit, rounding::Field field) {
    if (const Check refused = rounding::checkTime(field, edit->minutes())) form::refuse(this, *refused, edit);
}

const rounding::Rule* TYuvarlaF::selectedRule() const {
    const int row = DBGrid1->currentRow();
    return row >= 0 && row < int(rules_.size()) ? &rules_[size_t(row)] : nullptr;
}

void TYuvarlaF::saveRule() {
    const rounding::Rule r = typedRule();
    if (form::write(this, [&] { return rounding::add(session_.db(), r); }, [this](int f) { return box(f); })) loadRules();
}

void TYuvarlaF::changeRule() {
    const rounding::Rule* shown = selectedRule();
    if (!shown) return;
    const int code = shown->code;
    const rounding::Rule r = typedRule();
    if (form::write(this, [&] { return rounding::change(session_.db(), code, r); }, [this](int f) { return box(f); }))
        loadRules();
}

void TYuvarlaF::removeRule() {
    const rounding::Rule* shown = selectedRule();
    if (!shown || !form::confirm(this, rounding::kRemoveQuestion)) return;
    const int code = shown->code;
    form::attempt(this, [&] { rounding::remove(session_.db(), code); });
    loadRules();
}

void TYuvarlaF::removeAllRules() {
    if (!form::confirm(this, rounding::kRemoveAllQuestion)) return;
    form::attempt(this, [&] { rounding::removeAll(session_.db()); });
    loadRules();
}
