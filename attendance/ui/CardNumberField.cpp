/*
 * Joins a box for a card number with a button that opens the person chooser. Both ways end in the
 * text of the box, but only a choice made in the chooser emits picked.
 */
#include "CardNumberField.h"

#include "TPerSecF.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

CardNumberField::CardNumberField(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("cardNumberEdit"));
    // Typing is limited to five digits, and an empty box is accepted too.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    pickButton = new QToolButton(this);
    pickButton->setObjectName(QStringLiteral("pickButton"));
    pickButton->setText(QStringLiteral("..."));
    pickButton->setToolTip(QStringLiteral("Personel Seçimi"));
    setFocusProxy(edit);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(pickButton);
    layout->addStretch(1);

    connect(pickButton, &QToolButton::clicked, this, [this] {
        // Leaving the chooser without a card changes nothing. Otherwise the text is set before the
        // signal, so a receiver that calls text() already gets the new number.
        if (const auto card = TPerSecF::choose(session_, window())) {
            edit->setText(*card);
            emit picked(*card);
        }
    });
}

QString CardNumberField::text() const { return edit->text(); }

void CardNumberField::setText(const QString& cardNumber) { edit->setText(cardNumber); }
