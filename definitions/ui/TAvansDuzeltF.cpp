/*
 * Edits one extra earning or deduction of one person. The constructor fills the fields, either
 * with today's dates for a new entry or from the stored entry when a code is given, and save
 * writes them back by the same distinction. The amount is shown without its sign, so a stored -250
 * appears as 250 and the chosen type is what tells a deduction from an earning.
 */
#include "TAvansDuzeltF.h"

#include "definitions/EarningTypes.h"
#include "definitions/ExtraAmounts.h"

#include "app/core/Session.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Hands the widget back with its own type, so that creating, naming and assigning fit in one
// statement.
template <class W> W* named(W* w, const char* name, const QString& hint = {}) {
    w->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) w->setToolTip(hint);
    return w;
}
}  // namespace

TAvansDuzeltF::TAvansDuzeltF(Session& session, const QString& card, std::optional<int> code, QWidget* parent)
    : QDialog(parent), session_(session), card_(card), code_(code) {
    setObjectName(QStringLiteral("TAvansDuzeltF"));
    setWindowTitle(QStringLiteral("Ek Kazanç ve Kesinti Girişi"));
    cardEdit = named(new QLineEdit(this), "cardEdit");
    nameEdit = named(new QLineEdit(this), "nameEdit");
    surnameEdit = named(new QLineEdit(this), "surnameEdit");
    // Card and names only tell whose entry this is; save does not read them.
    for (QLineEdit* e : {cardEdit, nameEdit, surnameEdit}) e->setReadOnly(true);
    dateEdit = named(new DateEdit(this), "dateEdit",
                     QStringLiteral("Ek Kesinti veya Kazancın Ekleneceği / Kesileceği Tarih "));
    issuedEdit = named(new DateEdit(this), "issuedEdit", QStringLiteral("Ek Kesinti veya Kazancın Verildiği Tarih"));
    // Both dates start at today, which stands for a new entry; a stored entry overwrites them
    // below.
    dateEdit->setDate(QDate::currentDate());
    issuedEdit->setDate(QDate::currentDate());
    amountEdit = named(new AmountEdit(this), "amountEdit");
    typeBox = named(new LookupBox(this), "typeBox");
    saveButton = named(new QPushButton(QStringLiteral("K&aydet"), this), "saveButton");
    cancelButton = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Kart Numarası"), cardEdit);
    fields->addRow(QStringLiteral("Adı"), nameEdit);
    fields->addRow(QStringLiteral("Soyadı"), surnameEdit);
    fields->addRow(QStringLiteral("İşlem Tarihi"), dateEdit);
    fields->addRow(QStringLiteral("Veriliş Tarihi"), issuedEdit);
    fields->addRow(QStringLiteral("Miktarı"), amountEdit);
    fields->addRow(QStringLiteral("Türü"), typeBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    installEnterMovesOn(this);

    connect(saveButton, &QPushButton::clicked, this, &TAvansDuzeltF::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    form::attempt(this, [&] {
        std::vector<CodeName> types;
        for (const earningtypes::Type& t : earningtypes::list(session_.db())) types.push_back({t.code, t.name});
        // The choices must be in the box before selectCode below can pick one of them.
        typeBox->setItems(types);
        if (code_) {
            if (const auto e = extraamounts::byCode(session_.db(), *code_)) {
                // The stored entry decides whose it is: its card replaces the one passed in. If no
                // entry is found, the passed card and the default dates remain.
                card_ = e->card;
                dateEdit->setDate(e->date);
                issuedEdit->setDate(e->issued);
                // Shown without its sign.
                amountEdit->setValue(std::fabs(e->amount));
                typeBox->selectCode(e->type);
            }
        }
        // Set only now, because card_ may just have changed; the person is looked up by the same
        // card. An unknown card leaves both names empty.
        cardEdit->setText(card_);
        if (const auto p = extraamounts::person(session_.db(), card_)) {
            nameEdit->setText(p->firstName);
            surnameEdit->setText(p->surname);
        }
    });
}

void TAvansDuzeltF::save() {
    // The values follow the order of Entry: date, issue date, type, amount. An amount box without
    // a value counts as 0.
    const extraamounts::Entry e{dateEdit->date(), issuedEdit->date(), typeBox->currentCode(),
                                amountEdit->value().value_or(0)};
    // Chooses where the cursor goes for a field number: the type box for Type, the amount for any
    // other. The cast gives both branches one pointer type.
    const auto focusOf = [this](int field) -> QWidget* {
        return field == extraamounts::Type ? static_cast<QWidget*>(typeBox) : amountEdit;
    };
    const bool written = form::write(
        this,
        [&] {
            // With a code the stored entry is changed; without one a new entry is added for card_.
            return code_ ? extraamounts::change(session_.db(), *code_, e) : extraamounts::add(session_.db(), card_, e);
        },
        focusOf);
    // The dialog closes only after a successful write; otherwise it stays open with what was
    // typed.
    if (written) accept();
}
