#pragma once
// "Kullanıcı Bilgileri": the users of the program, their passwords and rights. ADMIN
// sees and changes every user; anyone else only their own row, without rights.

#include <QDialog>
#include <QMap>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Session;

namespace UserAccounts { struct Account; }

class UsersWindow : public QDialog {
    Q_OBJECT
public:
    explicit UsersWindow(Session& session, QWidget* parent = nullptr);

    // The permission check boxes with their captions, in the window's order.
    static const QList<QPair<QString, QString>>& rightCaptions();

signals:
    // The current user renamed their own row; the status bar shows the new name.
    void currentUserRenamed(const QString& name);

private:
    bool isAdmin() const;
    void reload(const QString& select);
    void loadSelected();
    void setRights(const std::function<bool(bool)>& change);
    void setBrowsing();
    void newClicked();
    bool validate();
    UserAccounts::Account typed() const;
    QString selectedName() const;
    void saveClicked();
    void changeClicked();
    void deleteClicked();
    void activityClicked();
    bool nameClashes(const QString& name, const QString& except);

    Session& session_;
    bool entering_ = false;
    QTableWidget* grid_;
    QLineEdit* nameBox_;
    QLineEdit* passwordBox_;
    QLineEdit* confirmBox_;
    QLineEdit* firstNameBox_;
    QLineEdit* surnameBox_;
    QGroupBox* rightsGroup_;
    QMap<QString, QCheckBox*> rights_;
    QPushButton* selectAllButton_;
    QPushButton* clearAllButton_;
    QPushButton* invertButton_;
    QPushButton* closeButton_;
    QPushButton* deleteButton_;
    QPushButton* changeButton_;
    QPushButton* newButton_;
    QPushButton* saveButton_;
    QPushButton* activityButton_;
};
