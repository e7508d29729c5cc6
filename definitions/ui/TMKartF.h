#pragma once
// "Özel Kart Tanımları": the special cards, leave cards and inter-department pass
// cards, each kind with its own group box.

#include "definitions/CardDefinitions.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

class DurationEdit;
class LookupBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class RecordGrid;
class Session;

class TMKartF : public QDialog {
    Q_OBJECT
public:
    explicit TMKartF(Session& session, QWidget* parent = nullptr);

    RecordGrid* grid;
    QLineEdit* cardNumberEdit;      // "Kart No"
    DurationEdit* toleranceEdit;    // "GeçişToleransı"
    QRadioButton* leaveCardButton;  // "İzin Kartı"
    QRadioButton* passCardButton;   // "Bölümler Arası Geçiş Kartı"
    QGroupBox* leaveBox;
    LookupBox* payrollFieldLookup;  // "Ekleneceği Bordro Alanı"
    QComboBox* excuseList;          // "Mazeret"
    DurationEdit* maxDurationEdit;  // "Maksimum İzin Süresi"
    QRadioButton* paidButton;       // "Ücretli İzin"
    QRadioButton* unpaidButton;     // "Ücretsiz İzin"
    QRadioButton* fullDayButton;    // "Tam Günlük"
    QRadioButton* hourlyButton;     // "Saatlik"
    QCheckBox* autoExitBox;         // "Otomatik Çıkış Tamamla"
    QGroupBox* passBox;
    LookupBox* departmentLookup;  // "Geçiş Yapılan Bölüm"
    DefinitionActions* actions;

private:
    void refreshLookups();
    void showCard(const specialcards::Card& c);
    void showKind();
    specialcards::Card typed() const;

    Session& session_;
    DefinitionWindow<specialcards::Card>* cycle_;
};
