/*
 * Edits a print layout in widgets and turns it into a report, or exports the list as a
 * spreadsheet. The layout read at the start is kept whole in shown_, and layout() lays the
 * widgets' values over a copy of it, so parts without a widget survive into printing and saving.
 * Preview and printing share build(), which checks the layout before it reads the rows. The export
 * takes the same filtered rows but goes by the column flags of the caller instead of the layout.
 */
#include "TPLDuzenleF.h"

#include "Named.h"

#include "reports/ui/SpreadsheetExport.h"
#include "reports/ui/TRPreviewF.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/Form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPLDuzenleF::TPLDuzenleF(Session& session, stafflist::Filter filter, std::vector<bool> visibleColumns, QWidget* parent)
    : QDialog(parent), session_(session), filter_(std::move(filter)), visible_(std::move(visibleColumns)) {
    setObjectName(QStringLiteral("TPLDuzenleF"));
    setWindowTitle(QStringLiteral("Personel Listesi Düzenleme"));

    auto* title = new QGroupBox(QStringLiteral(" Rapor Başlığı "), this);
    captionBox = named(new QComboBox(title), "captionBox");
    captionBox->setEditable(true);
    captionBox->addItems({QStringLiteral("Personel Listesi"), QStringLiteral("İşten Ayrılan Personeller")});
    fontButton = named(new QPushButton(QStringLiteral("..."), title), "fontButton");
    colourButton = named(new QPushButton(QStringLiteral("..."), title), "colourButton");
    auto* titleLayout = new QGridLayout(title);
    titleLayout->addWidget(captionBox, 0, 0, 1, 4);
    titleLayout->addWidget(new QLabel(QStringLiteral("Yazı Tipi Ayarları"), title), 1, 0);
    titleLayout->addWidget(fontButton, 1, 1);
    titleLayout->addWidget(new QLabel(QStringLiteral("Zemin Rengi"), title), 1, 2);
    titleLayout->addWidget(colourButton, 1, 3);

    auto* fields = new QGroupBox(QStringLiteral(" Gösterilecek Alanlar "), this);
    auto* grid = new QGridLayout(fields);
    grid->addWidget(new QLabel(QStringLiteral("Başlangıç"), fields), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Genişlik"), fields), 0, 3);
    QStringList choices;
    // The items keep the order of printFields(), because a slot stores its field as the index in
    // this box.
    for (const stafflist::PrintField& f : stafflist::printFields()) choices << f.choice;
    // The count must equal the size of slotBoxes: show() and layout() walk the whole array and use
    // each pointer in it.
    for (int n = 0; n < 10; ++n) {
        SlotBoxes& s = slotBoxes[size_t(n)];
        // Object names count from 1 and the array from 0, so slotBoxes[0] holds usedBox1,
        // fieldBox1 and so on.
        const QByteArray suffix = QByteArray::number(n + 1);
        s.used = named(new QCheckBox(QStringLiteral("Alan %1").arg(n + 1), fields), ("usedBox" + suffix).constData());
        s.field = named(new QComboBox(fields), ("fieldBox" + suffix).constData());
        s.field->addItems(choices);
        s.left = named(new QLineEdit(fields), ("leftEdit" + suffix).constData());
        s.width = named(new QLineEdit(fields), ("widthEdit" + suffix).constData());
        s.alignment = named(new QComboBox(fields), ("alignmentBox" + suffix).constData());
        // The order is part of the stored layout, since a slot keeps the index: 0 is right, 1 left
        // and 2 centred.
        s.alignment->addItems({QStringLiteral("Sağa Dayalı"), QStringLiteral("Sola Dayalı"), QStringLiteral("Ortalı")});
        for (QLineEdit* e : {s.left, s.width}) e->setMaximumWidth(70);
        grid->addWidget(s.used, n + 1, 0);
        grid->addWidget(s.field, n + 1, 1);
        grid->addWidget(s.left, n + 1, 2);
        grid->addWidget(s.width, n + 1, 3);
        grid->addWidget(s.alignment, n + 1, 4);
    }

    auto* page = new QGroupBox(QStringLiteral(" Sayfa Şekli "), this);
    portraitButton = named(new QRadioButton(QStringLiteral("Dikey"), page), "portraitButton");
    landscapeButton = named(new QRadioButton(QStringLiteral("Yatay"), page), "landscapeButton");
    rowLinesBox = named(new QCheckBox(QStringLiteral("Satır Çizgileri"), page), "rowLinesBox");
    columnLinesBox = named(new QCheckBox(QStringLiteral("Kolon Çizgileri"), page), "columnLinesBox");
    auto* pageLayout = new QHBoxLayout(page);
    for (QWidget* w : std::initializer_list<QWidget*>{portraitButton, landscapeButton, rowLinesBox, columnLinesBox})
        pageLayout->addWidget(w);

    previewButton = named(new QPushButton(QStringLiteral("Ö&nizleme"), this), "previewButton");
    printButton = named(new QPushButton(QStringLiteral("&Yazdır"), this), "printButton");
    saveButton = named(new QPushButton(QStringLiteral("&Ayarları Kaydet"), this), "saveButton");
    exportButton = named(new QPushButton(QStringLiteral("Aktar"), this), "exportButton");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {previewButton, printButton, saveButton, exportButton}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(form::closeButton(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(fields);
    layout->addWidget(page);
    layout->addLayout(buttons);

    connect(fontButton, &QPushButton::clicked, this, [this] {
        QFont initial(shown_.fontName, shown_.fontSize);
        if (auto f = Desktop::current().font(this, initial)) {
            shown_.fontName = f->family();
            // A font sized in pixels reports a point size of -1; the earlier size is kept then.
            shown_.fontSize = f->pointSize() > 0 ? f->pointSize() : shown_.fontSize;
            showTitleLook();
        }
    });
    connect(colourButton, &QPushButton::clicked, this, [this] {
        if (auto c = Desktop::current().color(this, shown_.backColor)) {
            shown_.backColor = *c;
            showTitleLook();
        }
    });
    connect(previewButton, &QPushButton::clicked, this, &TPLDuzenleF::preview);
    connect(printButton, &QPushButton::clicked, this, &TPLDuzenleF::print);
    connect(saveButton, &QPushButton::clicked, this, &TPLDuzenleF::save);
    connect(exportButton, &QPushButton::clicked, this, &TPLDuzenleF::exportList);

    // Comes last because it writes to the widgets created above.
    show(stafflist::readLayout(session_.home()));
}

// Shares its name with QWidget::show() and hides it inside this class; it fills the boxes and does
// not open the window.
void TPLDuzenleF::show(const stafflist::PrintLayout& l) {
    shown_ = l;
    captionBox->setEditText(l.caption);
    for (size_t n = 0; n < slotBoxes.size(); ++n) {
        // Indexed by the number of boxes, so the layout must carry at least as many slots as
        // slotBoxes has.
        const stafflist::Slot& s = l.fieldSlots[n];
        SlotBoxes& b = slotBoxes[n];
        b.used->setChecked(s.checked);
        b.field->setCurrentIndex(s.field);
        b.left->setText(s.left);
        b.width->setText(s.width);
        b.alignment->setCurrentIndex(s.alignment);
    }
    (l.portrait ? portraitButton : landscapeButton)->setChecked(true);
    rowLinesBox->setChecked(l.rowLines);
    columnLinesBox->setChecked(l.columnLines);
    showTitleLook();
}

// The caption box doubles as a sample of the title: it takes its font and both colours from
// shown_, so this has to run after a change to one of them.
void TPLDuzenleF::showTitleLook() {
    QFont f(shown_.fontName, shown_.fontSize);
    captionBox->setFont(f);
    QPalette p = captionBox->palette();
    p.setColor(QPalette::Base, shown_.backColor);
    p.setColor(QPalette::Text, shown_.fontColor);
    captionBox->setPalette(p);
}

stafflist::PrintLayout TPLDuzenleF::layout() const {
    stafflist::PrintLayout l = shown_;
    l.caption = captionBox->currentText();
    for (size_t n = 0; n < slotBoxes.size(); ++n) {
        const SlotBoxes& b = slotBoxes[n];
        // Left and width stay text, with outer spaces cut (" 12 " becomes "12"); whether they are
        // numbers is not checked here. The values must follow the member order of Slot.
        l.fieldSlots[n] = {b.used->isChecked(), b.field->currentIndex(), b.left->text().trimmed(),
                           b.width->text().trimmed(), b.alignment->currentIndex()};
    }
    l.portrait = portraitButton->isChecked();
    l.rowLines = rowLinesBox->isChecked();
    l.columnLines = columnLinesBox->isChecked();
    return l;
}

// Works in two stages: a refused layout stops before the database is read, and a failed read
// returns false with r already filled. Callers may therefore use r and data only when the result
// is true.
bool TPLDuzenleF::build(report::Report& r, report::DataSets& data) {
    stafflist::Built built = stafflist::buildReport(layout(), filter_.grouping);
    if (built.refused) {
        form::refuse(this, *built.refused);
        return false;
    }
    r = std::move(built.report);
    return form::attempt(this, [&] { data.bind(QStringLiteral("PerList"), stafflist::all(session_.db(), filter_)); });
}

void TPLDuzenleF::preview() {
    report::Report r;
    report::DataSets data;
    if (build(r, data)) TRPreviewF::previewReport(this, session_.home(), std::move(r), data);
}

void TPLDuzenleF::print() {
    report::Report r;
    report::DataSets data;
    if (build(r, data)) TRPreviewF::printReport(this, r, data);
}

void TPLDuzenleF::save() {
    // saveLayout() answers with a refusal or with nothing; the window stays open in both cases.
    if (Check refused = stafflist::saveLayout(session_.home(), layout())) form::refuse(this, *refused);
}

void TPLDuzenleF::exportList() {
    report::DataSet rows;
    // The rows are read in full first, so a failed query ends here before the export begins.
    if (!form::attempt(this, [&] { rows = stafflist::all(session_.db(), filter_); })) return;
    QStringList captions;
    std::vector<int> columns;
    for (size_t i = 0; i < stafflist::columns().size(); ++i) {
        // Columns past the end of visible_ count as shown. With flags true, false, true and five
        // columns, columns 0, 2, 3 and 4 are exported; an empty visible_ exports them all.
        if (i < visible_.size() && !visible_[i]) continue;
        captions << stafflist::columns()[i].title;
        // Holds positions in the data set, parallel to captions, because the order there need not
        // be that of columns().
        columns.push_back(rows.columnIndex(QLatin1String(stafflist::columns()[i].column)));
    }
    report::SpreadsheetExport how;
    how.defaultFileName = QStringLiteral("Perlist.xls");
    how.filter = QStringLiteral("Microsft Excel Dosyası (*.xls)|*.xls");
    int next = 0;
    // The export pulls its rows through this callback. Each call appends the cells of one row and
    // returns true; once the rows run out it returns false and adds nothing. next is captured by
    // reference to keep the place between calls: two rows give row 0, row 1, then false.
    report::exportToSpreadsheet(this, how, captions, [&](QStringList& cells) {
        if (next >= rows.rowCount()) return false;
        // A negative index marks a column the data set does not have. Its empty cell keeps the
        // cells after it under their own captions.
        for (int c : columns) cells << (c < 0 ? QString() : rows.value(next, c).toString());
        ++next;
        return true;
    });
}
