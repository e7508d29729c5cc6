#pragma once
// "Yıllık Çalışma Planı": the yearly plan of a work group, made from a weekly pattern
// over a span of days: the day types of the group (PLANG) on one page, the schedules
// of one of its sub-groups (PLANA) on the other.

#include "definitions/WorkGroups.h"

#include <QDialog>

#include <optional>
#include <vector>

class PlanPage;
class QComboBox;
class QTabWidget;
class Session;

class TPlanf : public QDialog {
    Q_OBJECT
public:
    explicit TPlanf(Session& session, QWidget* parent = nullptr);

    // The plan rows of the chosen group and sub-group, both grids anew.
    void refreshDayTypes();
    void refreshSchedules();

    QComboBox* AnaGrupAdi;
    QComboBox* AltGrupAdi;
    QTabWidget* pages;
    PlanPage* dayTypePage;   // "Tatil Tanımlamaları"
    PlanPage* schedulePage;  // "Çalışm Planı"

private:
    void chooseGroup();
    void transferDayTypes();
    void transferSchedules();
    // The sub-group number stored for the "Alt Grup" choice.
    int subGroup() const;

    Session& session_;
    std::optional<workgroups::Group> group_;
};
