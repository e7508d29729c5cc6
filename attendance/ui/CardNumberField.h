#pragma once
// A card-number box with a pick button beside it: the button opens "Personel Seçimi"
// and puts the chosen person's card number into the box; closing the chooser without a
// choice leaves the box as it was.

#include <QWidget>

class QLineEdit;
class QToolButton;
class Session;

class CardNumberField : public QWidget {
    Q_OBJECT
public:
    explicit CardNumberField(Session& session, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& cardNumber);

    QLineEdit* edit;  // digits only, at most 5
    QToolButton* pickButton;

signals:
    // A card number was chosen in the person chooser.
    void picked(const QString& cardNumber);

private:
    Session& session_;
};
