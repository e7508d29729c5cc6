#pragma once
// "Ek Kazanç ve Kesinti Girişi": one extra earning or deduction of one person, new or
// changed. The amount is typed without its sign; a deduction type stores it negated.

#include <QDialog>

#include <optional>

class AmountEdit;
class DateEdit;
class LookupBox;
class QLineEdit;
class QPushButton;
class Session;

class TAvansDuzeltF : public QDialog {
    Q_OBJECT
public:
    // A new entry of the person with this card number, or, with a code, the stored
    // entry (AVANS.KOD) to change.
    TAvansDuzeltF(Session& session, const QString& card, std::optional<int> code = std::nullopt,
                  QWidget* parent = nullptr);

    QLineEdit* cardEdit;     // "Kart Numarası"
    QLineEdit* nameEdit;     // "Adı"
    QLineEdit* surnameEdit;  // "Soyadı"
    DateEdit* dateEdit;      // "İşlem Tarihi"
    DateEdit* issuedEdit;    // "Veriliş Tarihi"
    AmountEdit* amountEdit;  // "Miktarı"
    LookupBox* typeBox;      // "Türü"
    QPushButton* saveButton;
    QPushButton* cancelButton;

private:
    void save();

    Session& session_;
    QString card_;
    std::optional<int> code_;
};
