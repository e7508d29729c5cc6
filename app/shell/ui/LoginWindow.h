#pragma once
// "Kullanıcı Girişi": connects to the database of the settings and checks the user
// name and password against KULLANICI. Accepted: connected, and userName() passed.
// Rejected: the program ends ("İ&ptal", or no wish to fix an unreachable database).

#include <QDialog>

class QLineEdit;
class QPushButton;
class Session;

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(Session& session, QWidget* parent = nullptr);
    // The name that logged in (after Accepted).
    QString userName() const;
    // Puts a name into the user name box (the first start fills in ADMIN).
    void setUserName(const QString& name);

public slots:
    void okClicked();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool connectDatabase();

    Session& session_;
    QLineEdit* userBox_;
    QLineEdit* passwordBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
