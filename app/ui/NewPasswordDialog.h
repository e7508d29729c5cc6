#pragma once
// A new password typed twice: "Tamam" is on only when both boxes hold the same,
// non-empty password.

#include <QDialog>

class QLineEdit;
class QPushButton;

class NewPasswordDialog : public QDialog {
    Q_OBJECT
public:
    NewPasswordDialog(const QString& title, const QString& label, int maxLength, QWidget* parent = nullptr);
    QString password() const;

private:
    void check();

    QLineEdit* passwordBox_;
    QLineEdit* confirmBox_;
    QPushButton* okButton_;
};
