#include "TCalismaGruplariF.h"

#include "app/core/Session.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
}  // namespace

TCalismaGruplariF::TCalismaGruplariF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TCalismaGruplariF"));
    setWindowTitle(QStringLiteral("Çalışma Grupları"));
    grid = named(new RecordGrid(this), QStringLiteral("grid"));
    model_ = new TableModel({QStringLiteral("Kodu"), QStringLiteral("Grup Adı")}, this);
    grid->setModel(model_);
    grid->setMinimumWidth(220);
    nameEdit = named(new TextBox(30, this), QStringLiteral("nameEdit"));

    auto* shifts = new QGroupBox(QStringLiteral(" Grubun Çalışma Saat Aralıkları "), this);
    auto* shiftGrid = new QGridLayout(shifts);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Alt Grup Adı"), shifts), 0, 0);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Giriş Saati"), shifts), 0, 1);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Çıkış Saati"), shifts), 0, 2);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Gün Dön."), shifts), 0, 3);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        shiftNameEdits[size_t(i)] = named(new TextBox(30, shifts), QStringLiteral("shiftNameEdit") + n);
        entryEdits[size_t(i)] = named(new ClockEdit(shifts), QStringLiteral("entryEdit") + n);
        exitEdits[size_t(i)] = named(new ClockEdit(shifts), QStringLiteral("exitEdit") + n);
        dayTurnEdits[size_t(i)] = named(new ClockEdit(shifts), QStringLiteral("dayTurnEdit") + n);
        shiftGrid->addWidget(shiftNameEdits[size_t(i)], i + 1, 0);
        shiftGrid->addWidget(entryEdits[size_t(i)], i + 1, 1);
        shiftGrid->addWidget(exitEdits[size_t(i)], i + 1, 2);
        shiftGrid->addWidget(dayTurnEdits[size_t(i)], i + 1, 3);
    }
    shiftGrid->setColumnStretch(0, 1);

    periodEdit = named(new DurationEdit(3, this), QStringLiteral("periodEdit"));
    dailyEdit = named(new DurationEdit(2, this), QStringLiteral("dailyEdit"));
    terminalCodeEdit = named(new QLineEdit(this), QStringLiteral("terminalCodeEdit"));
    terminalCodeEdit->setMaxLength(10);
    terminalCodeEdit->setMaximumWidth(120);
    actions = new DefinitionActions(this);
    actions->setBrowsers({grid});

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Grup Adı"), nameEdit);
    auto* times = new QFormLayout;
    times->addRow(QStringLiteral("Dönemlik Çalışma Saati"), periodEdit);
    times->addRow(QStringLiteral("Günlük Çalışma Saati"), dailyEdit);
    times->addRow(QStringLiteral("Aktarma İşleminde Kullanılacak Terminal Kodu"), terminalCodeEdit);
    auto* details = new QVBoxLayout;
    details->addLayout(top);
    details->addWidget(shifts);
    details->addLayout(times);
    details->addStretch(1);
    form::layOutListAndDetails(this, grid, details, actions->row());
    resize(820, 480);
    installEnterMovesOn(this);

    connect(grid, &RecordGrid::rowShown, this, &TCalismaGruplariF::showRow);
    connect(actions, &DefinitionActions::entering, this, [this] {
        clearBoxes();
        nameEdit->setFocus();
    });
    connect(actions, &DefinitionActions::cancelled, this, &TCalismaGruplariF::load);
    connect(actions->saveButton(), &QPushButton::clicked, this, &TCalismaGruplariF::save);
    connect(actions->changeButton(), &QPushButton::clicked, this, &TCalismaGruplariF::change);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &TCalismaGruplariF::removeSelected);
    connect(actions->deleteAllButton(), &QPushButton::clicked, this, &TCalismaGruplariF::removeAll);
    load();
}

void TCalismaGruplariF::load() {
    form::attempt(this, [this] { rows_ = workgroups::list(session_.db()); });
    std::vector<QStringList> texts;
    for (const auto& g : rows_) texts.push_back({QString::number(g.code), g.name});
    model_->setRows(std::move(texts));
    if (rows_.empty()) clearBoxes();
    grid->setCurrentRow(0);
    actions->browse(!rows_.empty());
}

void TCalismaGruplariF::showRow(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    const workgroups::Group& g = rows_[size_t(row)];
    nameEdit->setText(g.name);
    for (size_t i = 0; i < 5; ++i) {
        shiftNameEdits[i]->setText(g.shifts[i].name);
        entryEdits[i]->setMinutes(g.shifts[i].entry);
        exitEdits[i]->setMinutes(g.shifts[i].exit);
        dayTurnEdits[i]->setMinutes(g.shifts[i].dayTurn);
    }
    periodEdit->setMinutes(g.periodMinutes);
    dailyEdit->setMinutes(g.dailyMinutes);
    terminalCodeEdit->setText(g.terminalCode);
}

void TCalismaGruplariF::clearBoxes() {
    nameEdit->clear();
    for (size_t i = 0; i < 5; ++i) {
        shiftNameEdits[i]->clear();
        entryEdits[i]->clear();
        exitEdits[i]->clear();
        dayTurnEdits[i]->clear();
    }
    periodEdit->clear();
    dailyEdit->clear();
    terminalCodeEdit->clear();
}

workgroups::Group TCalismaGruplariF::typed() const {
    workgroups::Group g;
    g.name = nameEdit->text();
    for (size_t i = 0; i < 5; ++i) {
        workgroups::Shift& s = g.shifts[i];
        s.name = shiftNameEdits[i]->text();
        s.entry = entryEdits[i]->placeMinutes();
        s.exit = workgroups::storedExit(s.entry, exitEdits[i]->placeMinutes());
        s.dayTurn = dayTurnEdits[i]->minutes();
    }
    g.periodMinutes = periodEdit->minutes();
    g.dailyMinutes = dailyEdit->minutes();
    g.terminalCode = terminalCodeEdit->text();
    return g;
}

QWidget* TCalismaGruplariF::focusFor(int field) const {
    return field == workgroups::PeriodTime ? static_cast<QWidget*>(periodEdit) : nameEdit;
}

const workgroups::Group* TCalismaGruplariF::selected() const {
    const int row = grid->currentRow();
    return row >= 0 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
}

void TCalismaGruplariF::save() {
    const workgroups::Group g = typed();
    if (form::write(this, [&] { return workgroups::add(session_.db(), g); }, [this](int f) { return focusFor(f); }))
        load();
}

void TCalismaGruplariF::change() {
    const workgroups::Group* shown = selected();
    if (!shown) return;
    const workgroups::Group before = *shown;
    const workgroups::Group g = typed();
    if (form::write(this, [&] { return workgroups::change(session_.db(), before, g); },
                    [this](int f) { return focusFor(f); }))
        load();
}

void TCalismaGruplariF::removeSelected() {
    const workgroups::Group* shown = selected();
    if (!shown || !form::confirm(this, workgroups::kRemoveQuestion)) return;
    const int code = shown->code;
    form::attempt(this, [&] { workgroups::remove(session_.db(), code); });
    load();
}

void TCalismaGruplariF::removeAll() {
    if (!selected() || !form::confirm(this, workgroups::kRemoveAllQuestion)) return;
    form::attempt(this, [&] { workgroups::removeAll(session_.db()); });
    load();
}
