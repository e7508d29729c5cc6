/*
 * Shows the work groups as a list beside detail boxes and lets the user add, change and remove
 * them. The constructor describes the work to DefinitionWindow as a set of lambdas: some reach the
 * database through the workgroups functions, others move data between a Group and the boxes.
 * showGroup fills the boxes from a record, typed builds a record from them, and clearBoxes empties
 * them. The window object is made before the boxes it works on, so nothing may call load until the
 * constructor has created them.
 */
#include "TCalismaGruplariF.h"

#include "app/core/Session.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Hands back the pointer it was given with its concrete type, so a widget can be created, named
// and stored in one expression.
template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
}  // namespace

TCalismaGruplariF::TCalismaGruplariF(Session& session, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TCalismaGruplariF"));
    setWindowTitle(QStringLiteral("Çalışma Grupları"));
    // The storage lambdas hold the session by reference, so the session must outlive this dialog.
    // Those that touch boxes capture this and look the members up when called, which is why they
    // can be written before the boxes exist.
    DefinitionBinding<workgroups::Group> b;
    b.list = [&session] { return workgroups::list(session.db()); };
    b.columns = [](const workgroups::Group& g) { return QStringList{QString::number(g.code), g.name}; };
    b.add = [&session](const workgroups::Group& g) { return workgroups::add(session.db(), g); };
    // The shown record goes along because typed() leaves the code unset: the stored row can be
    // identified through shown, not through g.
    b.change = [&session](const workgroups::Group& shown, const workgroups::Group& g) {
        return workgroups::change(session.db(), shown, g);
    };
    b.remove = [&session](const workgroups::Group& shown) { workgroups::remove(session.db(), shown.code); };
    b.removeAll = [&session] { workgroups::removeAll(session.db()); };
    b.show = [this](const workgroups::Group& g) { showGroup(g); };
    b.typed = [this] { return typed(); };
    b.clear = [this] { clearBoxes(); };
    // A rejected period time puts the cursor in periodEdit, and any other field number falls back
    // to the name. The cast gives both branches one pointer type, since neither widget class
    // converts to the other.
    b.focusOf = [this](int field) {
        return field == workgroups::PeriodTime ? static_cast<QWidget*>(periodEdit) : nameEdit;
    };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Kodu"), QStringLiteral("Grup Adı")};
    o.removeQuestion = workgroups::kRemoveQuestion;
    o.removeAllQuestion = workgroups::kRemoveAllQuestion;
    o.removeAllNeedsRow = true;
    // Both b and o are moved from here and must not be used afterwards. The grid and the actions
    // come from this object, so the dialog's public pointers to them can be set from here on.
    cycle_ = new DefinitionWindow<workgroups::Group>(this, std::move(b), std::move(o));
    grid = cycle_->grid();
    grid->setMinimumWidth(220);
    actions = cycle_->actions();
    nameEdit = named(new TextBox(30, this), QStringLiteral("nameEdit"));

    auto* shifts = new QGroupBox(QStringLiteral(" Grubun Çalışma Saat Aralıkları "), this);
    auto* shiftGrid = new QGridLayout(shifts);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Alt Grup Adı"), shifts), 0, 0);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Giriş Saati"), shifts), 0, 1);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Çıkış Saati"), shifts), 0, 2);
    shiftGrid->addWidget(new QLabel(QStringLiteral("Gün Dön."), shifts), 0, 3);
    // Grid row 0 holds the captions, so sub-group i sits in row i + 1, and its object names count
    // from 1 as well: i = 0 gives shiftNameEdit1 in row 1.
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
    cycle_->layOutListAndDetails(this, details);
    resize(820, 480);
    // Must stay last, because loading can show a group or clear the boxes, and by now each box has
    // been created.
    cycle_->load();
}

void TCalismaGruplariF::load() { cycle_->load(); }

void TCalismaGruplariF::showGroup(const workgroups::Group& g) {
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

// The result has no code, since no box holds one; a caller that changes a record takes the code
// from the record shown.
workgroups::Group TCalismaGruplariF::typed() const {
    workgroups::Group g;
    g.name = nameEdit->text();
    for (size_t i = 0; i < 5; ++i) {
        workgroups::Shift& s = g.shifts[i];
        s.name = shiftNameEdits[i]->text();
        // The entry has to be read before the exit, because storedExit works out the value to
        // store from both. Entry and exit are read with placeMinutes, but the day turn with
        // minutes, so the calls are not interchangeable.
        s.entry = entryEdits[i]->placeMinutes();
        s.exit = workgroups::storedExit(s.entry, exitEdits[i]->placeMinutes());
        s.dayTurn = dayTurnEdits[i]->minutes();
    }
    g.periodMinutes = periodEdit->minutes();
    g.dailyMinutes = dailyEdit->minutes();
    g.terminalCode = terminalCodeEdit->text();
    return g;
}
