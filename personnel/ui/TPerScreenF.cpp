/*
 * Lets the user tick which list columns are visible and stores the ticks through stafflist. The
 * constructor makes one box per column from the stored visibility, and save() reads the boxes back
 * in that same order, so position alone ties a tick to its column. The dialog is accepted after a
 * successful save; cancelling writes nothing.
 */
#include "TPerScreenF.h"

#include "Named.h"

#include "personnel/StaffList.h"

#include "app/core/Home.h"
#include "app/ui/FileError.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TPerScreenF::TPerScreenF(const Home& home, QWidget* parent) : QDialog(parent), home_(home) {
    setObjectName(QStringLiteral("TPerScreenF"));
    setWindowTitle(QStringLiteral("Görüntü Ayarları"));
    auto* grid = new QGridLayout;
    const std::vector<bool> visible = stafflist::visibility(home_);
    const auto& columns = stafflist::columns();
    const int perColumn = 13;
    for (size_t i = 0; i < columns.size(); ++i) {
        auto* box = new QCheckBox(columns[i].caption, this);
        box->setObjectName(columns[i].key);
        box->setChecked(visible[i]);
        // Fills downwards, 13 boxes to a column: box 15 goes to row 2 of column 1.
        grid->addWidget(box, int(i) % perColumn, int(i) / perColumn);
        boxes.push_back(box);
    }
    saveButton = named(new QPushButton(QStringLiteral("K&aydet"), this), "saveButton");
    allButton = named(new QPushButton(QStringLiteral("Tü&münü Seç"), this), "allButton");
    cancelButton = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(allButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &TPerScreenF::save);
    // Ticks the boxes and nothing more; the choice is stored when the user saves.
    connect(allButton, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : boxes) b->setChecked(true);
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TPerScreenF::save() {
    std::vector<bool> visible;
    for (QCheckBox* b : boxes) visible.push_back(b->isChecked());
    QString error;
    if (!stafflist::saveVisibility(home_, visible, &error)) {
        showFileError(this, home_.optionsFile(), error);
        // The dialog stays open with its ticks, so the user can try again.
        return;
    }
    accept();
}
