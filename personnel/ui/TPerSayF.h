#pragma once
// "Personel Sayısı": the number of persons per department, group, duty, service,
// state or company, previewed or printed through the code table's template.

#include "personnel/HeadCount.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QRadioButton;
class Session;

class TPerSayF : public QDialog {
    Q_OBJECT
public:
    explicit TPerSayF(Session& session, QWidget* parent = nullptr);

    const personnel::HeadCountChoice& choice() const;
    personnel::WorkingState state() const;

    std::vector<QRadioButton*> choiceButtons;  // in the order of headCountChoices()
    QRadioButton* activeButton;
    QRadioButton* leftButton;
    QRadioButton* allButton;
    QPushButton* previewButton;
    QPushButton* printButton;

private:
    bool countRows(report::DataSets& data);
    void preview();
    void print();

    Session& session_;
};
