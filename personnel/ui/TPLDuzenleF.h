#pragma once
// "Personel Listesi Düzenleme": lays out the printed personnel list (title, font and
// colours, up to ten columns, the page), previews and prints it over the list as the
// list window has it, saves the layout, and exports the list's visible columns.

#include "personnel/StaffListReport.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Session;

class TPLDuzenleF : public QDialog {
    Q_OBJECT
public:
    TPLDuzenleF(Session& session, stafflist::Filter filter, std::vector<bool> visibleColumns,
                QWidget* parent = nullptr);

    // The layout the boxes describe.
    stafflist::PrintLayout layout() const;

    QComboBox* captionBox;
    QPushButton *fontButton, *colourButton;
    struct SlotBoxes {
        QCheckBox* used;
        QComboBox* field;
        QLineEdit *left, *width;
        QComboBox* alignment;
    };
    std::array<SlotBoxes, 10> slotBoxes;
    QRadioButton *portraitButton, *landscapeButton;
    QCheckBox *rowLinesBox, *columnLinesBox;
    QPushButton *previewButton, *printButton, *saveButton, *exportButton;

private:
    void show(const stafflist::PrintLayout& l);
    void showTitleLook();
    bool build(report::Report& r, report::DataSets& data);
    void preview();
    void print();
    void save();
    void exportList();

    Session& session_;
    stafflist::Filter filter_;
    std::vector<bool> visible_;
    stafflist::PrintLayout shown_;  // what the boxes do not show: font, colours, headings
};
