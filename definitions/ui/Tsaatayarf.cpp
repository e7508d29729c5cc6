/*
 * Builds a dialog that edits stored terminal profiles and hands the list, add, change and remove
 * work to a DefinitionWindow through a set of callbacks. Data runs in a circle: the callbacks read
 * profiles from the session's database, fill() spreads one over the edits, typed() gathers the
 * edits back into a profile, and the add and change callbacks check it before storing it. The
 * callbacks use the widget members when they are called, not when they are made, so the widgets
 * must exist before the first load. They also hold the session by reference, so it has to outlive
 * the dialog.
 */
#include "Tsaatayarf.h"

#include "definitions/TerminalMinutes.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// One caption for each pair in positionEdits: caption n belongs to edits 2n (start) and 2n + 1
// (count). "Saat" is entry 5, hence edits 10 and 11. Reordering the captions without the columns
// would put a caption beside the wrong values.
const char* const kPositionLabels[] = {"Personel Kart Numarası",    "Yıl",  "Ay",       "Gün",
                                       "Basılan Tuş (Giriş/Çıkış)", "Saat", "Saat Kodu"};

// Programs of the terminal; on this desktop they need not end in .exe.
const QString kProgramFilter = QStringLiteral("Çalıştırılabilir Dosyalar (*.exe *.com *.bat);;Tüm Dosyalar (*)");
const QString kTransferFilter = QStringLiteral("Terminal Aktarım Dosyaları (*.txt *.hst)");

// Takes at most two digits and may stay empty. The text is kept as a string, so an empty box and
// "0" remain different values in the profile.
QLineEdit* numberBox(QWidget* parent, const char* column) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(column));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), e));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return e;
}

// Holds a single character of any kind, since a key need not be a digit.
QLineEdit* keyBox(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(1);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    return e;
}

}  // namespace

Tsaatayarf::Tsaatayarf(Session& session, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tsaatayarf"));
    setWindowTitle(QStringLiteral("Terminal Aktarım Ayarları"));
    DefinitionBinding<terminalprofiles::Profile> b;
    // The names are read first and each profile is then fetched by its name, so the list holds
    // full records and not just names.
    b.list = [&session] {
        return recordsNamed(terminalprofiles::names(session.db()),
                            [&session](const QString& name) { return terminalprofiles::byName(session.db(), name); });
    };
    b.columns = [](const terminalprofiles::Profile& p) { return QStringList{p.name}; };
    b.preferredKey = [&session] { return terminalprofiles::defaultName(session.db()); };
    // The minute check comes before the write; when it refuses, the refusal is handed back and add
    // is not called.
    b.add = [&session](const terminalprofiles::Profile& p) {
        if (Check refused = terminalprofiles::checkMinutes(p)) return refused;
        return terminalprofiles::add(session.db(), p);
    };
    // The record to change is found by the name it was loaded under, while the new name comes from
    // the typed profile. Using p.name as the key would miss the stored record once the name has
    // been edited.
    b.change = [&session](const terminalprofiles::Profile& shown, const terminalprofiles::Profile& p) {
        if (Check refused = terminalprofiles::checkMinutes(p)) return refused;
        return terminalprofiles::change(session.db(), shown.name, p);
    };
    b.remove = [&session](const terminalprofiles::Profile& shown) {
        terminalprofiles::removeNamed(session.db(), shown.name);
    };
    b.removeAll = [&session] { terminalprofiles::removeAll(session.db()); };
    b.show = [this](const terminalprofiles::Profile& p) { fill(p); };
    b.typed = [this] { return typed(); };
    b.clear = [this] { fill(terminalprofiles::blankProfile()); };
    // A new profile starts from what is in the edits. typed() has to run before the name is
    // emptied, as it reads the name from the same list box; afterwards the focus waits there for
    // the new name.
    b.enter = [this] {
        fill(terminalprofiles::newProfile(typed()));
        profileList->setEditText(QString());
        profileList->setFocus();
    };
    // Turns the field number of a refusal into the widget to correct. Fields without a case give
    // nullptr, so a check that reports a further field needs its own case here.
    b.focusOf = [this](int field) -> QWidget* {
        switch (field) {
        case terminalprofiles::Name: return profileList;
        case terminalprofiles::MinuteStart: return minuteStartEdit;
        case terminalprofiles::MinuteCount: return minuteCountEdit;
        default: return nullptr;
        }
    };
    DefinitionCycle::Options o;
    o.chooser = DefinitionCycle::Chooser::NameList;
    o.nameLength = 10;
    o.rowButtonsWithoutShown = true;
    o.removeQuestion = terminalprofiles::kRemoveQuestion;
    o.removeAllQuestion = terminalprofiles::kRemoveAllQuestion;
    // b and o are moved from here and must not be used below. The name list and the action row
    // belong to this object, which is why profileList and actions can be set only after it exists.
    cycle_ = new DefinitionWindow<terminalprofiles::Profile>(this, std::move(b), std::move(o));
    profileList = cycle_->nameList();
    profileList->setObjectName(QStringLiteral("profileList"));
    profileList->setMinimumContentsLength(12);
    actions = cycle_->actions();
    defaultBox = new QCheckBox(QStringLiteral("Varsayılan"), this);
    defaultBox->setObjectName(QStringLiteral("defaultBox"));

    auto* layoutBox = new QGroupBox(this);
    auto* positions = new QGridLayout(layoutBox);
    positions->addWidget(new QLabel(QStringLiteral("Başlangıç Karekteri"), layoutBox), 0, 1);
    positions->addWidget(new QLabel(QStringLiteral("Kaç Tane"), layoutBox), 0, 2);
    auto addRow = [&](int row, const char* label, QLineEdit* start, QLineEdit* count) {
        positions->addWidget(new QLabel(QString::fromUtf8(label), layoutBox), row, 0);
        positions->addWidget(start, row, 1);
        positions->addWidget(count, row, 2);
    };
    // The edits take their object names from the column table in the same order, so
    // positionEdits[i], p.positions[i] and kPositionColumns[i] must keep meaning the same thing.
    for (size_t i = 0; i < positionEdits.size(); ++i)
        positionEdits[i] = numberBox(layoutBox, terminalprofiles::kPositionColumns[i]);
    minuteStartEdit = numberBox(layoutBox, "DAKIKABAS");
    minuteCountEdit = numberBox(layoutBox, "DAKIKABIT");
    // The minute row stands after the hour, as on the terminal's line.
    int row = 1;
    // Row 0 holds the headings, so fields 0 to 5 take rows 1 to 6, the minute row takes 7 and
    // field 6 takes 8. The counter ends at 9, the empty row that receives the stretch below.
    for (size_t field = 0; field < 7; ++field) {
        if (field == 6) addRow(row++, "Dakika", minuteStartEdit, minuteCountEdit);
        addRow(row++, kPositionLabels[field], positionEdits[field * 2], positionEdits[field * 2 + 1]);
    }
    positions->setColumnStretch(3, 1);
    positions->setRowStretch(row, 1);

    auto* keysBox = new QGroupBox(QStringLiteral("Giriş Çıkış Tuşları"), this);
    auto* keys = new QGridLayout(keysBox);
    keys->addWidget(new QLabel(QStringLiteral("Giriş"), keysBox), 0, 0);
    keys->addWidget(new QLabel(QStringLiteral("Çıkış"), keysBox), 0, 1);
    // The first pair has no number in its name and the others count from 1: GIRIS, GIRIS1, GIRIS2,
    // GIRIS3. The grid row is i + 1 because row 0 holds the headings.
    for (size_t i = 0; i < 4; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i);
        entryKeyEdits[i] = keyBox(keysBox, QStringLiteral("GIRIS") + suffix);
        exitKeyEdits[i] = keyBox(keysBox, QStringLiteral("CIKIS") + suffix);
        keys->addWidget(entryKeyEdits[i], int(i) + 1, 0);
        keys->addWidget(exitKeyEdits[i], int(i) + 1, 1);
    }
    keys->setRowStretch(5, 1);

    // Makes an edit with its browse button, returning the edit and giving the button back through
    // the pointer. Auto-default is switched off because a QDialog would otherwise let Enter press
    // the "..." button.
    auto pathRow = [this](const char* name, const char* buttonName, QPushButton** button) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(75);
        *button = new QPushButton(QStringLiteral("..."), this);
        (*button)->setObjectName(QLatin1String(buttonName));
        (*button)->setAutoDefault(false);
        (*button)->setFixedWidth(32);
        return e;
    };
    programPathEdit = pathRow("EXEPATH", "programBrowseButton", &programBrowseButton);
    transferFileEdit = pathRow("TRANSFILE", "transferBrowseButton", &transferBrowseButton);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Bilgilerini Görmek istediğiniz  Saati Seçiniz"), this));
    top->addWidget(profileList, 1);
    top->addWidget(defaultBox);
    auto* middle = new QHBoxLayout;
    middle->addWidget(layoutBox, 3);
    middle->addWidget(keysBox, 1);
    auto* paths = new QGridLayout;
    paths->addWidget(new QLabel(QStringLiteral("Programın Yolu"), this), 0, 0);
    paths->addWidget(programPathEdit, 0, 1);
    paths->addWidget(programBrowseButton, 0, 2);
    paths->addWidget(new QLabel(QStringLiteral("Aktarım Dosyası"), this), 1, 0);
    paths->addWidget(transferFileEdit, 1, 1);
    paths->addWidget(transferBrowseButton, 1, 2);
    auto* details = new QVBoxLayout;
    details->addLayout(top);
    details->addLayout(middle, 1);
    details->addLayout(paths);
    cycle_->layOutPage(this, details);
    actions->row()->addWidget(form::closeButton(this));
    resize(600, 440);
    installEnterMovesOn(this);

    // The edit is looked up through the member at click time and serves both as the starting point
    // of the file dialog and as the place for its result.
    connect(programBrowseButton, &QPushButton::clicked, this, [this] { browseFor(programPathEdit, kProgramFilter); });
    connect(transferBrowseButton, &QPushButton::clicked, this,
            [this] { browseFor(transferFileEdit, kTransferFilter); });
    // Comes last because loading shows a profile, and fill() writes to edits that are created
    // throughout the constructor.
    cycle_->load();
}

void Tsaatayarf::load() { cycle_->load(); }

// Leaves the name alone: profileList is the window's own chooser, and code that needs another name
// there, such as the enter callback, sets it itself. A field added here must also be added to
// typed(), or saving would lose it.
void Tsaatayarf::fill(const terminalprofiles::Profile& p) {
    for (size_t i = 0; i < positionEdits.size(); ++i) positionEdits[i]->setText(p.positions[i]);
    minuteStartEdit->setText(p.minuteStart);
    minuteCountEdit->setText(p.minuteCount);
    for (size_t i = 0; i < 4; ++i) {
        entryKeyEdits[i]->setText(p.entryKeys[i]);
        exitKeyEdits[i]->setText(p.exitKeys[i]);
    }
    defaultBox->setChecked(p.isDefault);
    programPathEdit->setText(p.programPath);
    transferFileEdit->setText(p.transferFile);
}

// Takes the texts as they stand, with no trimming or conversion; the minute check and the storing
// functions judge them later. Unlike fill(), it does include the name.
terminalprofiles::Profile Tsaatayarf::typed() const {
    terminalprofiles::Profile p;
    p.name = profileList->currentText();
    for (size_t i = 0; i < positionEdits.size(); ++i) p.positions[i] = positionEdits[i]->text();
    p.minuteStart = minuteStartEdit->text();
    p.minuteCount = minuteCountEdit->text();
    for (size_t i = 0; i < 4; ++i) {
        p.entryKeys[i] = entryKeyEdits[i]->text();
        p.exitKeys[i] = exitKeyEdits[i]->text();
    }
    p.isDefault = defaultBox->isChecked();
    p.programPath = programPathEdit->text();
    p.transferFile = transferFileEdit->text();
    return p;
}

// Opens in the folder of the path now in the edit: with "C:/data/a.txt" that is "C:/data". An
// empty result means nothing was chosen, and the old path then stays.
void Tsaatayarf::browseFor(QLineEdit* path, const QString& filter) {
    const QString chosen =
        Desktop::current().openFileName(this, QString(), QFileInfo(path->text()).absolutePath(), filter);
    if (!chosen.isEmpty()) path->setText(chosen);
}
