#include "Tsaatayarf.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/DefinitionActions.h"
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

const char* const kPositionLabels[] = {"Personel Kart Numarası", "Yıl", "Ay", "Gün",
                                       "Basılan Tuş (Giriş/Çıkış)", "Saat", "Saat Kodu"};

// Programs of the terminal; on this desktop they need not end in .exe.
const QString kProgramFilter = QStringLiteral("Çalıştırılabilir Dosyalar (*.exe *.com *.bat);;Tüm Dosyalar (*)");
const QString kTransferFilter = QStringLiteral("Terminal Aktarım Dosyaları (*.txt *.hst)");

QLineEdit* numberBox(QWidget* parent, const char* column) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(column));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), e));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return e;
}

QLineEdit* keyBox(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(1);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    return e;
}

}  // namespace

Tsaatayarf::Tsaatayarf(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Tsaatayarf"));
    setWindowTitle(QStringLiteral("Terminal Aktarım Ayarları"));
    profileList = new QComboBox(this);
    profileList->setObjectName(QStringLiteral("profileList"));
    profileList->setEditable(true);
    profileList->setInsertPolicy(QComboBox::NoInsert);
    profileList->lineEdit()->setMaxLength(10);
    profileList->setMinimumContentsLength(12);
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
    for (size_t i = 0; i < positionEdits.size(); ++i)
        positionEdits[i] = numberBox(layoutBox, terminalprofiles::kPositionColumns[i]);
    minuteStartEdit = numberBox(layoutBox, "DAKIKABAS");
    minuteCountEdit = numberBox(layoutBox, "DAKIKABIT");
    // The minute row stands after the hour, as on the terminal's line.
    int row = 1;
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
    for (size_t i = 0; i < 4; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i);
        entryKeyEdits[i] = keyBox(keysBox, QStringLiteral("GIRIS") + suffix);
        exitKeyEdits[i] = keyBox(keysBox, QStringLiteral("CIKIS") + suffix);
        keys->addWidget(entryKeyEdits[i], int(i) + 1, 0);
        keys->addWidget(exitKeyEdits[i], int(i) + 1, 1);
    }
    keys->setRowStretch(5, 1);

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
    actions = new DefinitionActions(this);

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
    auto* buttons = actions->row();
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(paths);
    layout->addLayout(buttons);
    resize(600, 440);
    installEnterMovesOn(this);

    connect(profileList, &QComboBox::activated, this, [this](int i) { showProfile(profileList->itemText(i)); });
    connect(programBrowseButton, &QPushButton::clicked, this, [this] { browseFor(programPathEdit, kProgramFilter); });
    connect(transferBrowseButton, &QPushButton::clicked, this, [this] { browseFor(transferFileEdit, kTransferFilter); });
    connect(actions, &DefinitionActions::entering, this, [this] {
        fill(terminalprofiles::newProfile(typed()));
        profileList->setEditText(QString());
        profileList->setFocus();
    });
    connect(actions, &DefinitionActions::cancelled, this, &Tsaatayarf::load);
    connect(actions->saveButton(), &QPushButton::clicked, this, &Tsaatayarf::save);
    connect(actions->changeButton(), &QPushButton::clicked, this, &Tsaatayarf::change);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &Tsaatayarf::removeNamed);
    connect(actions->deleteAllButton(), &QPushButton::clicked, this, &Tsaatayarf::removeAll);
    load();
}

void Tsaatayarf::load() {
    int count = 0;
    QStringList names;
    QString name;
    form::attempt(this, [&] {
        count = terminalprofiles::count(session_.db());
        if (count == 0) return;
        names = terminalprofiles::names(session_.db());
        name = terminalprofiles::defaultName(session_.db());
    });
    profileList->clear();
    actions->browse(count > 0);
    if (count == 0) return;
    profileList->addItems(names);
    profileList->setCurrentIndex(profileList->findText(name));
    profileList->setEditText(name);
    showProfile(name);
}

void Tsaatayarf::showProfile(const QString& name) {
    std::optional<terminalprofiles::Profile> p;
    form::attempt(this, [&] { p = terminalprofiles::byName(session_.db(), name); });
    fill(p ? *p : terminalprofiles::blankProfile());
    loadedName_ = name;
}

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

QWidget* Tsaatayarf::focusFor(int field) const {
    return field == terminalprofiles::Name ? static_cast<QWidget*>(profileList) : nullptr;
}

void Tsaatayarf::browseFor(QLineEdit* path, const QString& filter) {
    const QString chosen =
        Desktop::current().openFileName(this, QString(), QFileInfo(path->text()).absolutePath(), filter);
    if (!chosen.isEmpty()) path->setText(chosen);
}

void Tsaatayarf::save() {
    const terminalprofiles::Profile p = typed();
    if (form::write(this, [&] { return terminalprofiles::add(session_.db(), p); }, [this](int f) { return focusFor(f); }))
        load();
}

void Tsaatayarf::change() {
    const terminalprofiles::Profile p = typed();
    const QString loaded = loadedName_;
    if (form::write(this, [&] { return terminalprofiles::change(session_.db(), loaded, p); },
                    [this](int f) { return focusFor(f); }))
        load();
}

void Tsaatayarf::removeNamed() {
    if (!form::confirm(this, terminalprofiles::kRemoveQuestion)) return;
    const QString name = profileList->currentText();
    form::attempt(this, [&] { terminalprofiles::removeNamed(session_.db(), name); });
    load();
}

void Tsaatayarf::removeAll() {
    if (!form::confirm(this, terminalprofiles::kRemoveAllQuestion)) return;
    form::attempt(this, [&] { terminalprofiles::removeAll(session_.db()); });
    load();
}
