#pragma once
// "Çalışma Grupları": the work groups with their five sub-groups, period and daily
// working time and the terminal code of the import.

#include "definitions/WorkGroups.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

#include <array>
#include <vector>

class ClockEdit;
class DurationEdit;
class QLineEdit;
class RecordGrid;
class Session;
class TextBox;

class TCalismaGruplariF : public QDialog {
    Q_OBJECT
public:
    explicit TCalismaGruplariF(Session& session, QWidget* parent = nullptr);

    // The list anew, its first group shown, browsing.
    void load();

    RecordGrid* grid;
    TextBox* nameEdit;                       // "Grup Adı"
    std::array<TextBox*, 5> shiftNameEdits;  // sub-group names
    std::array<ClockEdit*, 5> entryEdits;    // "Giriş Saati"
    std::array<ClockEdit*, 5> exitEdits;     // "Çıkış Saati"
    std::array<ClockEdit*, 5> dayTurnEdits;  // "Gün Dön."
    DurationEdit* periodEdit;                // "Dönemlik Çalışma Saati"
    DurationEdit* dailyEdit;                 // "Günlük Çalışma Saati"
    QLineEdit* terminalCodeEdit;
    DefinitionActions* actions;

private:
    void showGroup(const workgroups::Group& g);
    void clearBoxes();
    workgroups::Group typed() const;

    DefinitionWindow<workgroups::Group>* cycle_;
};
