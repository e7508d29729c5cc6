#pragma once
// "Veri Tabanı Yolu": shows and changes Database/Path in Data/Settings.ini, a local
// file chosen in a dialog or a server and the path on it, and tests the connection.

#include "app/core/Home.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DatabaseLocation;

class DatabasePathWindow : public QDialog {
    Q_OBJECT
public:
    explicit DatabasePathWindow(Home home, QWidget* parent = nullptr);

public slots:
    void browseClicked();
    // True when the typed database could be opened.
    bool testClicked();
    // Writes the settings; true when they were written.
    bool saveClicked();

private:
    void showMode();
    DatabaseLocation typed() const;
    bool complete();

    Home home_;
    QLabel* currentLabel_;
    QRadioButton* localRadio_;
    QRadioButton* serverRadio_;
    QLineEdit* fileBox_;
    QPushButton* browseButton_;
    QLineEdit* serverBox_;
    QLineEdit* serverPathBox_;
    QPushButton* testButton_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
};
