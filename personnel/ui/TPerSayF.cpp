/*
 * Counts persons by a chosen criterion and sends the result to a report template. The radio
 * buttons hold the whole state: choice() and state() read them when a button is clicked,
 * countRows() runs the query with both and binds its result, and preview() or print() then hands
 * that data to the template that belongs to the same choice. Nothing is shown or printed when the
 * count fails.
 */
#include "TPerSayF.h"

#include "Named.h"

#include "reports/ui/TRPreviewF.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPerSayF::TPerSayF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPerSayF"));
    setWindowTitle(QStringLiteral("Personel Sayısı"));

    auto* choices = new QGroupBox(QStringLiteral(" Filitrelenecek Kriteri Belirtiniz "), this);
    auto* choiceLayout = new QVBoxLayout(choices);
    // One button per choice, added in list order, because choice() finds the entry by the button's
    // index.
    for (const personnel::HeadCountChoice& c : personnel::headCountChoices()) {
        auto* b = new QRadioButton(c.caption, choices);
        b->setObjectName(QLatin1String(c.table) + QStringLiteral("Choice"));
        choiceLayout->addWidget(b);
        choiceButtons.push_back(b);
    }
    // Needs at least one choice in the list. With one button checked from the start, both output
    // buttons have a criterion to work with.
    choiceButtons.front()->setChecked(true);

    auto* working = new QGroupBox(QStringLiteral(" Çalışma Durumu "), this);
    activeButton = named(new QRadioButton(QStringLiteral("Aktif Çalışan Personeller"), working), "activeButton");
    leftButton = named(new QRadioButton(QStringLiteral("İşten Ayrılan Personeller"), working), "leftButton");
    allButton = named(new QRadioButton(QStringLiteral("Tümü"), working), "allButton");
    activeButton->setChecked(true);
    auto* workingLayout = new QVBoxLayout(working);
    for (QRadioButton* b : {activeButton, leftButton, allButton}) workingLayout->addWidget(b);

    previewButton = named(new QPushButton(QStringLiteral("Ö&nizleme"), this), "previewButton");
    printButton = named(new QPushButton(QStringLiteral("Yaz&dır"), this), "printButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(previewButton);
    buttons->addWidget(printButton);
    buttons->addWidget(form::closeButton(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(working);
    layout->addLayout(buttons);

    connect(previewButton, &QPushButton::clicked, this, &TPerSayF::preview);
    connect(printButton, &QPushButton::clicked, this, &TPerSayF::print);
}

// Button i stands for entry i, so the third button checked returns all[2]. The first entry is the
// answer when none is checked.
const personnel::HeadCountChoice& TPerSayF::choice() const {
    const auto& all = personnel::headCountChoices();
    for (size_t i = 0; i < choiceButtons.size(); ++i)
        if (choiceButtons[i]->isChecked()) return all[i];
    return all.front();
}

personnel::WorkingState TPerSayF::state() const {
    if (leftButton->isChecked()) return personnel::WorkingState::Left;
    if (allButton->isChecked()) return personnel::WorkingState::All;
    return personnel::WorkingState::Active;
}

// Returns false when the query fails; the callers then drop the still unfilled data.
bool TPerSayF::countRows(report::DataSets& data) {
    return form::attempt(this, [&] {
        data.bind(QStringLiteral("PersonelSayisi"), personnel::headCount(session_.db(), choice(), state()));
    });
}

void TPerSayF::preview() {
    report::DataSets data;
    if (countRows(data))
        TRPreviewF::previewTemplate(this, session_.home(), personnel::headCountTemplate(choice()), data);
}

void TPerSayF::print() {
    report::DataSets data;
    if (countRows(data)) TRPreviewF::printTemplate(this, session_.home(), personnel::headCountTemplate(choice()), data);
}
