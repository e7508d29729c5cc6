/*
 * Shows a report's pages in a window and prints, saves, mails or redesigns them. A report, read
 * from a template or built in code, is kept in report_; prepareReport lays it out with data_ and
 * hands the pages to pageView, from which the print, save and mail handlers read them back. So the
 * report and its data must be in place before prepareReport, and that before exec, the order the
 * static preview functions follow. Faults arrive as ReportError and end here in a message box.
 */
#include "TRPreviewF.h"

#include "PageView.h"
#include "Printing.h"
#include "ReportDesigner.h"
#include "app/ui/Desktop.h"
#include "reports/MailCommand.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"
#include "reports/ReportError.h"
#include "reports/Template.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using report::ReportError;

namespace {

const QString kFileErrorTitle = QStringLiteral("Dosya Hatası");
const QString kPdfFilter = QStringLiteral("PDF Dosyası (*.pdf)");
const QString kOpenFilter = QStringLiteral("Kaydedilmiş Rapor (*.pdf *.frp)");
// In percentage points, not a factor: one click takes 100 to 105.
constexpr int kZoomStep = 5;

// The page file kept beside a saved PDF.
QString pageFileBeside(const QString& pdf) {
    // completeBaseName drops only the last suffix, so "Liste.Ocak.pdf" is paired with
    // "Liste.Ocak.frp". Saving and opening both come through here and therefore agree on the name.
    const QFileInfo f(pdf);
    return f.dir().filePath(f.completeBaseName() + QStringLiteral(".frp"));
}

}  // namespace

TRPreviewF::TRPreviewF(const Home& home, QWidget* parent)
    : QDialog(parent), home_(home), lastFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("TRPreviewF"));
    setWindowTitle(QStringLiteral("Önizleme"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1000, 760);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Takes the member pointer by reference and fills it in, so each button must be added before
    // updateState first runs. The object name repeats the member's name.
    const auto add = [&](QToolButton*& b, const char* name, const QString& text, const QString& hint,
                         void (TRPreviewF::*slot)()) {
        b = addButton(text, hint, slot);
        b->setObjectName(QLatin1String(name));
        bar->addWidget(b);
    };
    add(fitPageButton, "fitPageButton", QStringLiteral("Sığdır"), QStringLiteral("Ekrana Sığdır"),
        &TRPreviewF::fitPageButtonClick);
    add(pageWidthButton, "pageWidthButton", QStringLiteral("Genişlik"), QStringLiteral("Normal Boyut"),
        &TRPreviewF::pageWidthButtonClick);
    add(actualSizeButton, "actualSizeButton", QStringLiteral("%100"), QStringLiteral("Gerçek Boyut"),
        &TRPreviewF::actualSizeButtonClick);
    add(zoomInButton, "zoomInButton", QStringLiteral("Büyüt"), QStringLiteral("Büyüt"), &TRPreviewF::zoomInButtonClick);
    add(zoomOutButton, "zoomOutButton", QStringLiteral("Küçült"), QStringLiteral("Küçült"),
        &TRPreviewF::zoomOutButtonClick);
    bar->addSeparator();
    add(firstPageButton, "firstPageButton", QStringLiteral("|◀"), QStringLiteral("İlk Sayfaya Git"),
        &TRPreviewF::firstPageButtonClick);
    add(previousPageButton, "previousPageButton", QStringLiteral("◀"), QStringLiteral("Önceki Sayfaya Git"),
        &TRPreviewF::previousPageButtonClick);
    add(nextPageButton, "nextPageButton", QStringLiteral("▶"), QStringLiteral("Sonraki Sayfaya Git"),
        &TRPreviewF::nextPageButtonClick);
    add(lastPageButton, "lastPageButton", QStringLiteral("▶|"), QStringLiteral("Son Sayfaya Git"),
        &TRPreviewF::lastPageButtonClick);
    bar->addSeparator();
    add(printButton, "printButton", QStringLiteral("Yazdır"), QStringLiteral("Yazdır"), &TRPreviewF::printButtonClick);
    add(printerSetupButton, "printerSetupButton", QStringLiteral("Yazıcı"), QStringLiteral("Yazıcı Ayarları"),
        &TRPreviewF::printerSetupButtonClick);
    add(saveButton, "saveButton", QStringLiteral("Kaydet"), QStringLiteral("Raporu Kaydet"),
        &TRPreviewF::saveButtonClick);
    add(openButton, "openButton", QStringLiteral("Aç"), QStringLiteral("Rapor Aç"), &TRPreviewF::openButtonClick);
    add(pdfButton, "pdfButton", QStringLiteral("PDF"), QStringLiteral("PDF Dosyasına Aktar"),
        &TRPreviewF::pdfButtonClick);
    add(mailButton, "mailButton", QStringLiteral("e-mail"), QStringLiteral("e-mail gönder"),
        &TRPreviewF::mailButtonClick);
    bar->addSeparator();
    // No slot is passed because this button goes straight to QDialog::accept, which ends exec().
    closeButton = addButton(QStringLiteral("Kapat"), QStringLiteral("Kapat"), nullptr);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);
    bar->addWidget(closeButton);

    pageView = new report::PageView(this);
    pageView->setObjectName(QStringLiteral("pageView"));
    // Page and zoom changes made inside the view also reach the labels and buttons this way.
    // updateState writes to both labels, so nothing may change the view before they are created
    // below.
    connect(pageView, &report::PageView::changed, this, &TRPreviewF::updateState);

    pageLabel = new QLabel(this);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    zoomLabel = new QLabel(this);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    auto* status = new QHBoxLayout;
    status->setContentsMargins(6, 2, 6, 2);
    status->addWidget(pageLabel);
    status->addStretch();
    status->addWidget(zoomLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(pageView, 1);
    layout->addLayout(status);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TRPreviewF::designerKey);
    // With no pages yet, this starts the window with the print, save, PDF and mail buttons
    // disabled.
    updateState();
}

TRPreviewF::~TRPreviewF() = default;

QToolButton* TRPreviewF::addButton(const QString& text, const QString& hint, void (TRPreviewF::*slot)()) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // A click leaves the keyboard focus where it was instead of moving it to the tool bar.
    b->setFocusPolicy(Qt::NoFocus);
    if (slot) connect(b, &QToolButton::clicked, this, slot);
    return b;
}

bool TRPreviewF::loadTemplate(const QString& file) {
    try {
        // A fault throws before the assignment, so after a failed load the earlier report and its
        // file name are both still in place.
        report_ = report::loadTemplate(file);
        templateFile_ = file;
        return true;
    } catch (const ReportError& e) {
        desk::error(this, kFileErrorTitle, e.text());
        return false;
    }
}

void TRPreviewF::setReport(report::Report report) {
    report_ = std::move(report);
    // Read from report_, since the parameter has just been moved from. An empty sourceFile makes
    // F10 answer that there is no template to design.
    templateFile_ = report_->sourceFile;
}

// Without a report it answers false and shows no message. When the layout fails, the exception
// comes before showPages, so the view keeps its earlier pages.
bool TRPreviewF::prepareReport() {
    if (!report_) return false;
    try {
        showPages(report::prepare(*report_, data_));
        return true;
    } catch (const ReportError& e) {
        desk::error(this, kFileErrorTitle, e.text());
        return false;
    }
}

void TRPreviewF::showPages(const report::PreparedReport& pages) {
    pageView->setReport(pages);
    updateState();
}

// The view holds the prepared pages and this class has no copy, so whatever showPages last put
// there is what gets printed, saved or mailed.
const report::PreparedReport& TRPreviewF::pages() const { return pageView->report(); }
int TRPreviewF::currentPage() const { return pageView->page(); }
int TRPreviewF::zoom() const { return pageView->zoom(); }

void TRPreviewF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The fit depends on the view's width, which is settled only once the window is shown. Later
    // show events, such as after minimizing, leave the user's zoom alone.
    if (!shown_) {
        shown_ = true;
        pageView->setZoom(pageView->fitWidthZoom());
    }
}

void TRPreviewF::updateState() {
    const int count = pageView->pageCount();
    const int page = pageView->page();
    // The view counts from 0 and the label from 1: page 0 of 3 reads "Sayfa 1 / 3". Without pages
    // the label is empty.
    pageLabel->setText(count ? QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(count) : QString());
    // The first percent sign is literal and %1 is the number, so 100 gives "%100", the Turkish way
    // of writing it.
    zoomLabel->setText(QStringLiteral("%%1").arg(pageView->zoom()));
    firstPageButton->setEnabled(page > 0);
    previousPageButton->setEnabled(page > 0);
    // On the last of 3 pages page is 2, and 2 + 1 < 3 fails, which turns the forward buttons off.
    nextPageButton->setEnabled(page + 1 < count);
    lastPageButton->setEnabled(page + 1 < count);
    for (QToolButton* b : {printButton, saveButton, pdfButton, mailButton}) b->setEnabled(count > 0);
}

void TRPreviewF::fitPageButtonClick() { pageView->setZoom(pageView->fitPageZoom()); }
void TRPreviewF::pageWidthButtonClick() { pageView->setZoom(pageView->fitWidthZoom()); }
void TRPreviewF::actualSizeButtonClick() { pageView->setZoom(100); }
void TRPreviewF::zoomInButtonClick() { pageView->setZoom(pageView->zoom() + kZoomStep); }
void TRPreviewF::zoomOutButtonClick() { pageView->setZoom(pageView->zoom() - kZoomStep); }
void TRPreviewF::firstPageButtonClick() { pageView->setPage(0); }
// No range check here or in the next handler: updateState disables the buttons at either end, so a
// click does not ask for page -1 or one past the last.
void TRPreviewF::previousPageButtonClick() { pageView->setPage(pageView->page() - 1); }
void TRPreviewF::nextPageButtonClick() { pageView->setPage(pageView->page() + 1); }
void TRPreviewF::lastPageButtonClick() { pageView->setPage(pageView->pageCount() - 1); }

// The same printer_ serves this dialog and the printer setup, so settings made in one are there
// for the other as long as the window lives.
void TRPreviewF::printButtonClick() { report::printWithDialog(this, printer_, pages()); }

void TRPreviewF::printerSetupButtonClick() { report::printerSetup(this, printer_); }

// Returns an empty string when the user cancels; otherwise the folder is remembered for the next
// save or open dialog.
QString TRPreviewF::askPdfName(const QString& caption) {
    QString name = pages().title.isEmpty() ? QStringLiteral("Rapor") : pages().title;
    // These characters are not allowed in Windows file names, and a slash would also be taken for
    // a folder: "A/B: Ocak" is offered as "A_B_ Ocak".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    QString file = Desktop::current().saveFileName(
        this, caption, QDir(lastFolder_).filePath(name + QStringLiteral(".pdf")), kPdfFilter);
    if (file.isEmpty()) return {};
    // Added only when there is no suffix at all: "Liste" becomes "Liste.pdf", but "Liste.txt" is
    // kept.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    lastFolder_ = QFileInfo(file).absolutePath();
    return file;
}

void TRPreviewF::saveButtonClick() {
    const QString file = askPdfName(QStringLiteral("Raporu Kaydet"));
    if (file.isEmpty()) return;
    try {
        report::writePdf(pages(), file);
        // The page file is what openButtonClick reads back, as a PDF cannot be turned into pages
        // again. It comes second, so a failed PDF leaves no new page file.
        report::savePages(pages(), pageFileBeside(file));
    } catch (const ReportError& e) {
        desk::error(this, kFileErrorTitle, e.text());
    }
}

// Writes the PDF alone; without a page file beside it, openButtonClick will refuse it.
void TRPreviewF::pdfButtonClick() {
    const QString file = askPdfName(QStringLiteral("PDF Dosyasına Aktar"));
    if (file.isEmpty()) return;
    try {
        report::writePdf(pages(), file);
    } catch (const ReportError& e) {
        desk::error(this, kFileErrorTitle, e.text());
    }
}

void TRPreviewF::openButtonClick() {
    const QString file = Desktop::current().openFileName(this, QStringLiteral("Rapor Aç"), lastFolder_, kOpenFilter);
    if (file.isEmpty()) return;
    lastFolder_ = QFileInfo(file).absolutePath();
    const bool pdf = QFileInfo(file).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
    // A chosen PDF only points to its page file; any other file is read as a page file itself.
    const QString pageFile = pdf ? pageFileBeside(file) : file;
    if (pdf && !QFileInfo::exists(pageFile)) {
        desk::error(this, kFileErrorTitle,
                    ReportError::compose(QStringLiteral("Bu PDF dosyasının sayfaları yanında (%1) bulunamadı. Yalnız "
                                                        "\"Raporu Kaydet\" ile kaydedilmiş raporlar açılabilir.")
                                             .arg(QFileInfo(pageFile).fileName()),
                                         file, 0));
        return;
    }
    try {
        // Only the view changes: report_ and templateFile_ keep what was loaded before. If reading
        // fails, the current pages stay.
        showPages(report::loadPages(pageFile));
        pageView->setPage(0);
    } catch (const ReportError& e) {
        desk::error(this, kFileErrorTitle, e.text());
    }
}

void TRPreviewF::mailButtonClick() {
    // A loaded report is laid out again from data_ first, and a fault there stops the mail. A
    // window that was only given pages through showPages mails those as they are.
    if (report_ && !prepareReport()) return;
    const QString pageFile = report::mailPageFile(home_);
    try {
        report::savePages(pages(), pageFile);
    } catch (const ReportError& e) {
        desk::error(this, kFileErrorTitle, e.text());
        return;
    }
    const report::MailCommand mail = report::mailCommand(home_, templateFile_, pageFile);
    // The mail program's own result is not looked at, nor whether it could start.
    Desktop::current().startProgram(mail.commandLine, mail.arguments);
}

void TRPreviewF::designerKey() {
    if (templateFile_.isEmpty()) {
        desk::info(this, QStringLiteral("Rapor Tasarımı"),
                   QStringLiteral("Bu rapor program içinde düzenlenir; tasarlanacak bir şablon dosyası yok."));
        return;
    }
    // The designer gets the file name, not report_, and works on the file itself. That is why a
    // saved template has to be read again below before the pages are prepared anew.
    ReportDesigner designer(templateFile_, data_, this);
    // The designer has already shown its own message in this case.
    if (!designer.loaded()) return;
    designer.exec();
    if (designer.saved() && loadTemplate(templateFile_)) prepareReport();
}

void TRPreviewF::previewTemplate(QWidget* parent, const Home& home, const QString& templateName,
                                 const report::DataSets& data) {
    TRPreviewF preview(home, parent);
    if (!preview.loadTemplate(report::templatePath(home, templateName))) return;
    // Must come before prepareReport, which lays the pages out from the window's own data_.
    preview.data() = data;
    if (preview.prepareReport()) preview.exec();
}

void TRPreviewF::previewReport(QWidget* parent, const Home& home, report::Report report, const report::DataSets& data) {
    TRPreviewF preview(home, parent);
    preview.setReport(std::move(report));
    preview.data() = data;
    if (preview.prepareReport()) preview.exec();
}

// Needs no window and no Home: the pages go from prepare straight to printDirect, whose answer is
// returned. A layout fault is shown and gives false.
bool TRPreviewF::printReport(QWidget* parent, const report::Report& report, const report::DataSets& data) {
    try {
        return report::printDirect(parent, report::prepare(report, data));
    } catch (const ReportError& e) {
        desk::error(parent, kFileErrorTitle, e.text());
        return false;
    }
}

bool TRPreviewF::printTemplate(QWidget* parent, const Home& home, const QString& templateName,
                               const report::DataSets& data) {
    try {
        // printReport handles its own ReportError, so the catch below serves faults in finding or
        // reading the template, and no fault is shown twice.
        return printReport(parent, report::loadTemplate(report::templatePath(home, templateName)), data);
    } catch (const ReportError& e) {
        desk::error(parent, kFileErrorTitle, e.text());
        return false;
    }
}
