#pragma once
// "Kullanıcı Bilgileri" (the activity log): a user's Temp/<user>.Anf, newest first,
// by category and optionally between two dates.

#include "app/core/Home.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

class ActivityViewer : public QDialog {
    Q_OBJECT
public:
    ActivityViewer(Home home, QString user, QWidget* parent = nullptr);

public slots:
    // Reads the log anew with the current filters ("Listeyi Güncelle").
    void reload();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Home home_;
    QString user_;
    bool shown_ = false;
    QTreeWidget* list_;
    QComboBox* categoryBox_;
    QCheckBox* rangeCheck_;
    QDateEdit* fromDate_;
    QDateEdit* toDate_;
    QPushButton* refreshButton_;
};
