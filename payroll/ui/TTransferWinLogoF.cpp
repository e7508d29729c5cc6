/*
 * Collects everything the Logo export needs and hands it over in three parts: filters(),
 * settings() and rows(). The constructor builds the widgets, reads the payroll fields into rows_,
 * applies the settings file and then copies the rows into the grid. From then on the grid cells
 * hold the current ticks and codes, while rows_ keeps the state from loading. Exporting and saving
 * both read the widgets afresh, so an export uses changes that have not been saved.
 */
#include "TTransferWinLogoF.h"

#include "Controls.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"
#include "data/PayrollColumns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace payroll;
using payrollui::fillLookups;
using payrollui::named;

namespace {

// The cell text is the only record of a tick. gridClick() and rows() compare with the same "X", so
// the letter has to change in all three places together.
QString tick(bool b) { return b ? QStringLiteral("X") : QString(); }

}  // namespace

TTransferWinLogoF::TTransferWinLogoF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TTransferWinLogoF"));
    setWindowTitle(QStringLiteral("Bordro Transfer Modülü (Logo Windows)"));

    auto* filterBox = new QGroupBox(QStringLiteral(" Filitreleme "), this);
    cardFrom = named(new CardNumberField(session_, filterBox), "egKBas");
    cardTo = named(new CardNumberField(session_, filterBox), "egKBit");
    fromDate = named(new DateEdit(filterBox), "dtBas");
    toDate = named(new DateEdit(filterBox), "dtBit");
    // The default range is the whole current month: opened on 14 February 2024 it runs from 1 to
    // 29 February, as daysInMonth() takes leap years into account.
    const QDate today = QDate::currentDate();
    fromDate->setDate(QDate(today.year(), today.month(), 1));
    toDate->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    groupBox = named(new LookupBox(filterBox), "cbGrup");
    departmentBox = named(new LookupBox(filterBox), "cbBolum");
    serviceBox = named(new LookupBox(filterBox), "cbServis");
    dutyBox = named(new LookupBox(filterBox), "cbGorev");
    stateBox = named(new LookupBox(filterBox), "cbDurum");
    companyBox = named(new LookupBox(filterBox), "cbFirma");
    auto* filterForm = new QFormLayout(filterBox);
    filterForm->addRow(QStringLiteral("Kart No Başlangıç"), cardFrom);
    filterForm->addRow(QStringLiteral("Kart No Bitiş"), cardTo);
    filterForm->addRow(QStringLiteral("Başlangıç Tarihi"), fromDate);
    filterForm->addRow(QStringLiteral("Bitiş Tarihi"), toDate);
    filterForm->addRow(QStringLiteral("Grubu"), groupBox);
    filterForm->addRow(QStringLiteral("Bölümü"), departmentBox);
    filterForm->addRow(QStringLiteral("Servisi"), serviceBox);
    filterForm->addRow(QStringLiteral("Görevi"), dutyBox);
    filterForm->addRow(QStringLiteral("Durumu"), stateBox);
    filterForm->addRow(QStringLiteral("Firma"), companyBox);

    auto* fileBox = new QGroupBox(QStringLiteral(" Aktarılacak Dosya "), this);
    fileEdit = named(new QLineEdit(fileBox), "edDosya");
    fileButton = named(new QToolButton(fileBox), "btDosya");
    fileButton->setText(QStringLiteral("..."));
    connect(fileButton, &QToolButton::clicked, this, &TTransferWinLogoF::fileButtonClick);
    auto* fileRow = new QHBoxLayout(fileBox);
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(fileButton);

    auto* hourBox = new QGroupBox(QStringLiteral(" Saat Ayarları "), this);
    clockFormat = named(new QRadioButton(QStringLiteral("Klasik Saat Formatı (07:30)"), hourBox), "rbKlasik");
    decimalFormat = named(new QRadioButton(QStringLiteral("Ondalık Saat Formatı (07,50)"), hourBox), "rbOndalik");
    formatEdit = named(new QLineEdit(hourBox), "edFormat");
    // The format box can be edited only while the decimal format is chosen. The signal reports
    // changes only, so the starting state is set separately after the settings are read.
    connect(decimalFormat, &QRadioButton::toggled, formatEdit, &QLineEdit::setEnabled);
    auto* hourForm = new QFormLayout(hourBox);
    hourForm->addRow(clockFormat);
    hourForm->addRow(decimalFormat);
    hourForm->addRow(QStringLiteral("Ondalık Sayı Formatı"), formatEdit);

    // Starts without rows, since their number is known only after the database read. The column
    // numbers 0 to 3 are used directly in gridClick() and rows(), so a new column order must be
    // carried over there.
    grid = named(new QTableWidget(0, 4, this), "sgBordro");
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Bordro Alanları"), QStringLiteral("Gn"), QStringLiteral("St"), QStringLiteral("Kod")});
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setColumnWidth(1, 34);
    grid->setColumnWidth(2, 34);
    grid->setColumnWidth(3, 70);
    // These triggers apply to the whole grid; the item flags set further down narrow typing to the
    // code column.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    connect(grid, &QTableWidget::cellClicked, this, &TTransferWinLogoF::gridClick);

    progress = named(new QProgressBar(this), "progress");
    progress->setVisible(false);
    exportButton = named(new QPushButton(QStringLiteral("&Aktar"), this), "btAktar");
    saveButton = named(new QPushButton(QStringLiteral("A&yarları Kaydet"), this), "btKaydet");
    closeButton = form::closeButton(this);
    connect(exportButton, &QPushButton::clicked, this, &TTransferWinLogoF::exportButtonClick);
    connect(saveButton, &QPushButton::clicked, this, &TTransferWinLogoF::saveButtonClick);
    auto* buttons = new QHBoxLayout;
    // Enter in a filter box must neither start an export nor overwrite the stored settings.
    for (QPushButton* b : {exportButton, saveButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* left = new QVBoxLayout;
    left->addWidget(filterBox);
    left->addWidget(fileBox);
    left->addWidget(hourBox);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(grid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(progress);
    layout->addLayout(buttons);
    installEnterMovesOn(this);
    resize(820, 560);

    // rows_ has to be filled before readSettings() receives it and before the grid takes its row
    // count from it.
    form::attempt(this, [this] {
        db::Connection& db = session_.db();
        fillLookups(db, {groupBox, departmentBox, serviceBox, companyBox, dutyBox, stateBox});
        rows_ = logo::figureRows(db::payroll::fields(db));
    });
    const logo::Settings s = logo::readSettings(session_.home().path(logo::kSettingsFile), rows_);
    // The layout has no widget in this window. It is kept so that settings() can pass it on
    // unchanged to the export and to the settings file.
    layout_ = s.layout;
    fileEdit->setText(s.fileName);
    clockFormat->setChecked(s.clockFormat);
    decimalFormat->setChecked(!s.clockFormat);
    formatEdit->setText(s.timeFormat);
    // When the clock format is stored, the decimal button was never checked and sends no toggled
    // signal, so the box would stay enabled without this line.
    formatEdit->setEnabled(!s.clockFormat);
    grid->setRowCount(int(rows_.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const auto& row = rows_[size_t(r)];
        const QString texts[] = {row.name, tick(row.day), tick(row.hour), row.code};
        for (int c = 0; c < 4; ++c) {
            auto* cell = new QTableWidgetItem(texts[c]);
            if (c != 3) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);  // only "Kod" takes typing
            if (c == 1 || c == 2) cell->setTextAlignment(Qt::AlignCenter);
            // The grid takes ownership of the item. All four cells of a row must get one, because
            // gridClick() and rows() use the item pointers without testing them for null.
            grid->setItem(r, c, cell);
        }
    }
}

// Flips the tick in "Gn" or "St": "X" becomes empty and any other text becomes "X". Clicks on the
// name or the code are ignored here. The change stays in the cell until rows() reads it.
void TTransferWinLogoF::gridClick(int row, int column) {
    if (row < 0 || (column != 1 && column != 2)) return;
    QTableWidgetItem* cell = grid->item(row, column);
    cell->setText(tick(cell->text() != QLatin1String("X")));
}

// Lays the grid's ticks and codes over a copy of rows_, so the remaining fields of a row come
// through as loaded. Grid row r belongs to rows_[r], which holds only as long as the grid is not
// sorted and no rows are moved. The second loop condition keeps the index inside the vector.
std::vector<logo::FigureRow> TTransferWinLogoF::rows() const {
    std::vector<logo::FigureRow> out = rows_;
    for (int r = 0; r < grid->rowCount() && size_t(r) < out.size(); ++r) {
        out[size_t(r)].day = grid->item(r, 1)->text() == QLatin1String("X");
        out[size_t(r)].hour = grid->item(r, 2)->text() == QLatin1String("X");
        out[size_t(r)].code = grid->item(r, 3)->text().trimmed();
    }
    return out;
}

// One flag is enough for the two radio buttons, as they exclude each other. The decimal format
// text is passed on even while the clock format is chosen, so switching does not lose it.
logo::Settings TTransferWinLogoF::settings() const {
    logo::Settings s;
    s.fileName = fileEdit->text().trimmed();
    s.clockFormat = clockFormat->isChecked();
    s.timeFormat = formatEdit->text();
    s.layout = layout_;
    return s;
}

// The lookup boxes contribute their displayed names, not codes, and the dates are passed on
// without comparing them.
logo::Filters TTransferWinLogoF::filters() const {
    logo::Filters f;
    f.from = fromDate->date();
    f.to = toDate->date();
    f.cardFrom = cardFrom->text();
    f.cardTo = cardTo->text();
    f.group = groupBox->currentText();
    f.department = departmentBox->currentText();
    f.service = serviceBox->currentText();
    f.duty = dutyBox->currentText();
    f.state = stateBox->currentText();
    f.company = companyBox->currentText();
    return f;
}

void TTransferWinLogoF::fileButtonClick() {
    const QString chosen = Desktop::current().saveFileName(
        this, QString(), QStringLiteral("Bordro"), QStringLiteral("Puantaj Dosyası (*.ltx);;Tüm Dosyalar (*.*)"));
    // An empty answer means the file dialog was cancelled, so the name already in the box stays. A
    // chosen name goes through withExtension(), while one typed by hand is only trimmed in
    // settings().
    if (!chosen.isEmpty()) fileEdit->setText(logo::withExtension(chosen));
}

void TTransferWinLogoF::exportButtonClick() {
    payrollui::BarProgress bar(progress);
    progress->setVisible(true);
    form::attempt(this, [&] {
        // A std::runtime_error is shown here under the file error title, with its text read as
        // UTF-8 so that Turkish letters survive. Exceptions of other types pass on to
        // form::attempt().
        try {
            logo::exportFile(session_.db(), filters(), settings(), rows(), bar);
        } catch (const std::runtime_error& e) {
            desk::error(this, QStringLiteral("Dosya Hatası"), QString::fromUtf8(e.what()));
        }
    });
    progress->setVisible(false);
}

// Writes to the path the constructor reads, so the ticks, codes and formats return the next time
// the window opens. The filters are not part of it. The error text is shown only when writing
// reports failure.
void TTransferWinLogoF::saveButtonClick() {
    QString error;
    if (!logo::writeSettings(session_.home().path(logo::kSettingsFile), settings(), rows(), &error))
        desk::error(this, QStringLiteral("Dosya Hatası"), error);
}
