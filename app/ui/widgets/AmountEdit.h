#pragma once
// A money amount shown in the Turkish way ("1.234,5": thousands with ".", decimals
// with ",", at most two of them). Typing accepts "," or "." as the decimal sign.

#include <QLineEdit>

#include <optional>

class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // None when the text is no number.
    std::optional<double> value() const;
    void setValue(double v);
    static QString format(double v);
    static std::optional<double> parse(const QString& text);

signals:
    void left();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};
