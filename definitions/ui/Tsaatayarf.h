#pragma once
// "Terminal Aktarım Ayarları": the terminal profiles. A profile is chosen by name in
// the list; "&Değiştir" always applies to the profile last loaded.

#include "definitions/TerminalProfiles.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class Session;

class Tsaatayarf : public QDialog {
    Q_OBJECT
public:
    explicit Tsaatayarf(Session& session, QWidget* parent = nullptr);

    // The names anew, the default profile shown, browsing.
    void load();

    QComboBox* profileList;                    // "Bilgilerini Görmek istediğiniz  Saati Seçiniz"
    std::array<QLineEdit*, 14> positionEdits;  // named after their columns, PKNOBAS ...
    QLineEdit* minuteStartEdit;                // DAKIKABAS
    QLineEdit* minuteCountEdit;                // DAKIKABIT
    std::array<QLineEdit*, 4> entryKeyEdits;   // GIRIS, GIRIS1 ...
    std::array<QLineEdit*, 4> exitKeyEdits;    // CIKIS, CIKIS1 ...
    QCheckBox* defaultBox;                     // "Varsayılan"
    QLineEdit* programPathEdit;                // "Programın Yolu"
    QLineEdit* transferFileEdit;               // "Aktarım Dosyası"
    QPushButton* programBrowseButton;
    QPushButton* transferBrowseButton;
    DefinitionActions* actions;

private:
    void fill(const terminalprofiles::Profile& p);
    terminalprofiles::Profile typed() const;
    void browseFor(QLineEdit* path, const QString& filter);

    DefinitionWindow<terminalprofiles::Profile>* cycle_;
};
