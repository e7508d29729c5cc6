#pragma once
// "Kullanıcı Bilgileri": the users of the program, their passwords and rights. ADMIN
// sees and changes every user; anyone else only their own row, without rights.

#include "app/shell/UserAccounts.h"
#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class RecordGrid;
class Session;

class UsersWindow : public QDialog {
    Q_OBJECT
public:
    explicit UsersWindow(Session& session, QWidget* parent = nullptr);

    // The permission check boxes with their captions, in the window's order.
    static const QList<QPair<QString, QString>>& rightCaptions();

    RecordGrid* grid;              // userGrid
    QLineEdit* nameEdit;           // nameBox: "Kullanıcı Adı"
    QLineEdit* passwordEdit;       // passwordBox: "Parola"
    QLineEdit* confirmEdit;        // confirmBox: "Parola Onay"
    QLineEdit* firstNameEdit;      // firstNameBox: "Adı"
    QLineEdit* surnameEdit;        // surnameBox: "Soyadı"
    QGroupBox* rightsGroup;        // " Kullanıcı Yetkileri ", a box per right named by its key
    QPushButton* selectAllButton;  // "Tümünü Seç"
    QPushButton* clearAllButton;   // "Tümünü İptal Et"
    QPushButton* invertButton;     // "Seçimi Ters Çevir"
    QPushButton* activityButton;   // "Kullanıcı Bilgileri"
    DefinitionActions* actions;

signals:
    // The current user renamed their own row; the status bar shows the new name.
    void currentUserRenamed(const QString& name);

private:
    bool isAdmin() const;
    void showAccount(const UserAccounts::Account& a);
    void setRights(const std::function<bool(bool)>& change);
    UserAccounts::Account typed() const;
    Check change(const UserAccounts::Account& shown, const UserAccounts::Account& a);
    void showActivity();

    Session& session_;
    QMap<QString, QCheckBox*> rights_;
    DefinitionWindow<UserAccounts::Account>* cycle_;
};
