#pragma once
// "Seçim": picks a province or district name from ILILCE for a field of the entry
// dialog. The caller takes chosenName() when the window closes, however it closes.

#include "personnel/Places.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class Session;

class TIlIlcekodF : public QDialog {
    Q_OBJECT
public:
    TIlIlcekodF(Session& session, personnel::PlaceChoice choice, QWidget* parent = nullptr);

    // The name of the current row; "" when the list is empty.
    QString chosenName() const;

    QLineEdit* nameEdit() const { return nameEdit_; }
    QListWidget* list() const { return list_; }

private:
    void reload();

    Session& session_;
    personnel::PlaceChoice choice_;
    QListWidget* list_;
    QLineEdit* nameEdit_;
    QPushButton* okButton_;
};
