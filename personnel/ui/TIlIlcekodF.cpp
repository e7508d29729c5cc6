/*
 * Lists the place names that match a typed text and lets the user settle on one row. Each change
 * of the text queries the database again and refills the list; the first query runs at the end of
 * the constructor with the text still empty. The answer is read from the current row, not from the
 * text box.
 */
#include "TIlIlcekodF.h"

#include "Named.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TIlIlcekodF::TIlIlcekodF(Session& session, personnel::PlaceChoice choice, QWidget* parent)
    : QDialog(parent), session_(session), choice_(std::move(choice)) {
    setObjectName(QStringLiteral("TIlIlcekodF"));
    setWindowTitle(QStringLiteral("Seçim"));

    list_ = named(new QListWidget(this), "list");
    nameEdit_ = named(new QLineEdit(this), "nameEdit");
    nameEdit_->setMaxLength(20);
    okButton_ = named(new QPushButton(QStringLiteral("&Tamam"), this), "okButton");

    auto* name = new QFormLayout;
    name->addRow(QStringLiteral("Adı"), nameEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(300, 420);

    connect(nameEdit_, &QLineEdit::textChanged, this, &TIlIlcekodF::reload);
    // Enter in the name box or on a row takes the current row.
    connect(nameEdit_, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    reload();
}

void TIlIlcekodF::reload() {
    form::attempt(this, [&] {
        // The names are read before the list is cleared, so a failed query leaves the earlier rows
        // and the current one in place.
        const QStringList names = personnel::places(session_.db(), choice_, nameEdit_->text());
        list_->clear();
        list_->addItems(names);
        // With the first row current, Enter in the name box takes the first match without a visit
        // to the list.
        if (!names.isEmpty()) list_->setCurrentRow(0);
    });
}

QString TIlIlcekodF::chosenName() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->text() : QString();
}
