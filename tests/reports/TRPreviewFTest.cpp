/*
 * Drives the preview window through its real buttons and keys, with a scripted desktop standing in
 * for dialogs, messages and started programs. The fixture puts a small template into a test home
 * and binds 200 rows to it; open() then loads the template, hands over the data, prepares the
 * pages and shows the window. From there the tests page, zoom, save, mail, print and edit, and
 * compare the window's pages with what arrived in files or in the desktop's records. Tests that
 * need no pages build a bare window instead, or call the static preview and print functions.
 */
#include "ReportFixtures.h"
#include "app/core/Settings.h"
#include "reports/PreparedReport.h"
#include "reports/Template.h"
#include "reports/ui/PageView.h"
#include "reports/ui/Printing.h"
#include "reports/ui/ReportDesigner.h"
#include "reports/ui/TRPreviewF.h"
#include "support/TestHome.h"
#include "support/ui/ScriptedDesktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report;

namespace {

// The data set name here must match the one bound in SetUp. The footer is an expression, so each
// page carries its own number.
const char* kList = R"xml(<report title="Liste" dataset="Liste" paper="A4">
  <column-header height="20"><label width="100">Kart No</label></column-header>
  <detail height="20"><field width="100" expression="PKNO"/><field x="100" width="300" expression="AD"/></detail>
  <page-footer height="20"><field x="600" width="118" align="right" expression="'Sayfa : ' + PAGE"/></page-footer>
</report>)xml";

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(t.path(QStringLiteral("Report")));
        // Templates are looked up by name in the home's Report folder, so the static preview and
        // print functions find this file as Liste.frf.
        templateFile = t.path(QStringLiteral("Report/Liste.frf"));
        write(templateFile, kList);
        data.bind(QStringLiteral("Liste"), fixture::staff(200, {QStringLiteral("A")}));  // several pages
    }

    static void write(const QString& file, const QByteArray& text) {
        QFile f(file);
        // A failed ASSERT returns from this function only; the calling test goes on with the file
        // missing.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // A preview with the list prepared, shown at a fixed size.
    std::unique_ptr<TRPreviewF> open() {
        // EXPECT is used throughout because ASSERT needs a function that returns void, and this
        // one returns the window.
        auto w = std::make_unique<TRPreviewF>(t.home());
        EXPECT_TRUE(w->loadTemplate(templateFile));
        // The data has to be in place before prepareReport, which fills the pages from it.
        w->data() = data;
        EXPECT_TRUE(w->prepareReport());
        // The zoom checks compare the page with the viewport, so they depend on this size and on
        // the window being exposed.
        w->resize(900, 700);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    ScriptedDesktop desk;
    TestHome t{false};
    QString templateFile;
    DataSets data;
};

TEST_F(PreviewTest, ButtonsPageThroughTheReport) {
    auto w = open();
    const int pages = w->pages().pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Önizleme"));
    EXPECT_EQ(w->currentPage(), 0);
    EXPECT_EQ(w->pageLabel->text(), QStringLiteral("Sayfa 1 / %1").arg(pages));
    EXPECT_FALSE(w->previousPageButton->isEnabled());
    // currentPage counts from 0 and the label from 1. The clicks lead 0, 1, 2, back to 1, to the
    // last page, and to 0 again.
    w->nextPageButton->click();
    w->nextPageButton->click();
    EXPECT_EQ(w->currentPage(), 2);
    w->previousPageButton->click();
    EXPECT_EQ(w->currentPage(), 1);
    w->lastPageButton->click();
    EXPECT_EQ(w->currentPage(), pages - 1);
    EXPECT_FALSE(w->nextPageButton->isEnabled());
    // One arg() call replaces both %1 marks, so with 5 pages this reads "Sayfa 5 / 5".
    EXPECT_EQ(w->pageLabel->text(), QStringLiteral("Sayfa %1 / %1").arg(pages));
    w->firstPageButton->click();
    EXPECT_EQ(w->currentPage(), 0);
    // The key goes to the page view, not to the window, so this checks that a page change made
    // there reaches the window's currentPage.
    QTest::keyClick(w->pageView, Qt::Key_PageDown);
    EXPECT_EQ(w->currentPage(), 1);
}

TEST_F(PreviewTest, ButtonsZoom) {
    auto w = open();
    EXPECT_EQ(w->zoom(), w->pageView->fitWidthZoom());  // opens at the page's width
    w->actualSizeButton->click();
    EXPECT_EQ(w->zoom(), 100);
    EXPECT_EQ(w->zoomLabel->text(), QStringLiteral("%100"));
    w->zoomInButton->click();
    // One click is a step of 5: 100 to 105, then two clicks down to 95.
    EXPECT_EQ(w->zoom(), 105);
    w->zoomOutButton->click();
    w->zoomOutButton->click();
    EXPECT_EQ(w->zoom(), 95);

    // The viewport's size as it is without scroll bars, so the limit does not shift when a zoom
    // makes them appear.
    const QSize view = w->pageView->maximumViewportSize();
    w->fitPageButton->click();
    QSize page = w->pageView->pageSizePixels();
    EXPECT_LE(page.width(), view.width());
    EXPECT_LE(page.height(), view.height());
    EXPECT_GT(page.height(), view.height() * 0.85);  // the height is what limits an A4 page here

    w->pageWidthButton->click();
    page = w->pageView->pageSizePixels();
    EXPECT_LE(page.width(), view.width());
    EXPECT_GT(page.width(), view.width() * 0.85);
    // At full width an A4 page is about 1.41 times as high as it is wide, which is more than this
    // view can show at once.
    EXPECT_GT(page.height(), view.height());

    // More clicks than it takes to reach the lower limit; the surplus ones must leave the zoom
    // there.
    for (int i = 0; i < 200; ++i) w->zoomOutButton->click();
    EXPECT_EQ(w->zoom(), PageView::kMinZoom);
}

TEST_F(PreviewTest, SavedReportsOpenAsTheSamePages) {
    auto w = open();
    QTemporaryDir dir;
    desk.fileNames.push_back(dir.filePath(QStringLiteral("liste")));  // no suffix: .pdf added
    // Saving writes two files side by side: the PDF and, under the same base name, the .frp that
    // holds the pages.
    w->saveButton->click();
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    const QString pageFile = dir.filePath(QStringLiteral("liste.frp"));
    ASSERT_TRUE(QFile::exists(pdf)) << desk.lastText().toStdString();
    ASSERT_TRUE(QFile::exists(pageFile));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_TRUE(desk.shown.empty());

    // This window has neither template nor data, so pages equal to the first window's can only
    // come from the files. Choosing the PDF loads the .frp beside it.
    TRPreviewF other(t.home());
    desk.fileNames.push_back(pdf);
    other.openButton->click();
    EXPECT_TRUE(other.pages() == w->pages());
    EXPECT_EQ(other.pageLabel->text(), QStringLiteral("Sayfa 1 / %1").arg(w->pages().pageCount()));

    // The page file itself opens too.
    TRPreviewF third(t.home());
    desk.fileNames.push_back(pageFile);
    third.openButton->click();
    EXPECT_TRUE(third.pages() == w->pages());
}

TEST_F(PreviewTest, APdfWithoutItsPagesIsRefused) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("baska.pdf"));
    // Only the PDF is written. Opening needs the pages in baska.frp, so the message names that
    // file and the window stays without pages.
    write(pdf, "%PDF-1.4");
    TRPreviewF w(t.home());
    desk.fileNames.push_back(pdf);
    w.openButton->click();
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastTitle(), QStringLiteral("Dosya Hatası"));
    EXPECT_TRUE(desk.lastText().startsWith(
        pdf + QStringLiteral(": Bu PDF dosyasının sayfaları yanında (baska.frp) bulunamadı.")));
    EXPECT_EQ(w.pages().pageCount(), 0);
}

TEST_F(PreviewTest, PdfButtonWritesAPdf) {
    auto w = open();
    QTemporaryDir dir;
    desk.fileNames.push_back(dir.filePath(QStringLiteral("arsiv.pdf")));
    w->pdfButton->click();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("arsiv.pdf"))));
    // Unlike the save button, this one leaves no page file, so the PDF alone cannot be opened in
    // the preview again.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("arsiv.frp"))));
    // With no name left in the queue the next file dialog is cancelled.
    desk.fileNames.clear();
    w->pdfButton->click();  // cancelled: nothing
    EXPECT_TRUE(desk.shown.empty());
}

TEST_F(PreviewTest, MailHandsTheFreshPagesToTheMailProgram) {
    QDir().mkpath(t.path(QStringLiteral("Temp")));
    Settings(t.home()).setText(QStringLiteral("Tools"), QStringLiteral("SupportMail"),
                               QStringLiteral("destek@ornek.com.tr"));
    auto w = open();
    // The data changes after the pages were shown: the mail gets a new preparation.
    auto fewer = fixture::staff(3, {QStringLiteral("A")});
    // Replaces the data in this window only. Three rows fit on one page, so a page count of 1
    // shows that the mail button prepared the report again and did not send the old pages.
    w->data().bind(QStringLiteral("Liste"), fewer);
    w->mailButton->click();
    ASSERT_EQ(desk.started.size(), size_t(1));
    const QString pageFile = t.path(QStringLiteral("Temp/RPreview.frp"));
    // Without a MailProgram setting the program is email/Postavin in the home. The address, the
    // version, the template and the page file follow as arguments.
    EXPECT_EQ(desk.started[0],
              (QStringList{t.path(QStringLiteral("email/Postavin")), QStringLiteral("destek@ornek.com.tr"),
                           QStringLiteral("3.2.0"), templateFile, pageFile}));
    const PreparedReport mailed = loadPages(pageFile);
    EXPECT_EQ(mailed.pageCount(), 1);
    // The window takes over the new preparation too, so the user sees the pages that were mailed.
    EXPECT_TRUE(mailed == w->pages());
    EXPECT_TRUE(desk.shown.empty());  // no message, whatever the mail program does

    // The setting is read at the next click with the same window open. It is split at the space,
    // and its own arguments come before the address.
    Settings(t.home()).setText(QStringLiteral("Tools"), QStringLiteral("MailProgram"),
                               QStringLiteral("posta --gonder"));
    w->mailButton->click();
    ASSERT_EQ(desk.started.size(), size_t(2));
    EXPECT_EQ(desk.started[1].mid(0, 3), (QStringList{QStringLiteral("posta"), QStringLiteral("--gonder"),
                                                      QStringLiteral("destek@ornek.com.tr")}));
}

TEST_F(PreviewTest, MailWithoutTheTempFolderStartsNothing) {
    ASSERT_TRUE(QDir(t.path(QStringLiteral("Temp"))).removeRecursively());
    auto w = open();
    // The page file cannot be written without its folder, and the mail program must not start with
    // a file that is not there.
    w->mailButton->click();
    EXPECT_TRUE(desk.started.empty());
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastTitle(), QStringLiteral("Dosya Hatası"));
    EXPECT_TRUE(desk.lastText().startsWith(t.path(QStringLiteral("Temp/RPreview.frp"))));
}

TEST_F(PreviewTest, WithoutAPrinterPrintingSaysSo) {
    auto w = open();
    w->printButton->click();
    w->printerSetupButton->click();
    // One message from each of the two buttons, with the same title and text.
    ASSERT_EQ(desk.shown.size(), size_t(2));
    for (const auto& s : desk.shown) {
        EXPECT_EQ(s.title, kPrinterTitle);
        EXPECT_EQ(s.text, kNoPrinterText);
    }
}

TEST_F(PreviewTest, PrintingGoesThroughThePrintDialog) {
    auto w = open();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("yazici.pdf"));
    w->printer().setOutputFileName(out);  // the printer writes a file here

    // With an output file set, a missing system printer is not reported: the check for no messages
    // further down covers this click as well.
    desk.hasPrinter = false;  // no printer of the system, and the dialog is cancelled
    w->printButton->click();
    EXPECT_FALSE(QFile::exists(out));

    desk.hasPrinter = true;
    w->printButton->click();
    EXPECT_TRUE(desk.shown.empty());
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    // The lookahead leaves out /Type /Pages, the node of the PDF's page tree, so only real pages
    // are counted.
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), w->pages().pageCount());
    EXPECT_EQ(w->printer().docName(), QStringLiteral("Liste"));
}

TEST_F(PreviewTest, TemplateFaultsAreShownAndNothingOpens) {
    TRPreviewF::previewTemplate(nullptr, t.home(), QStringLiteral("Yok.frf"), data);
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastTitle(), QStringLiteral("Dosya Hatası"));
    EXPECT_EQ(desk.lastText(),
              t.path(QStringLiteral("Report/Yok.frf")) + QStringLiteral(": Rapor şablonu bulunamadı."));

    desk.clear();
    // PKNOO stands on the third line of this text. The message names that line and the file as
    // spelled on disk, although liste.FRF was asked for.
    write(templateFile, "<report dataset=\"Liste\">\n<detail>\n<field expression=\"PKNOO\"/>\n</detail>\n</report>");
    EXPECT_FALSE(TRPreviewF::printTemplate(nullptr, t.home(), QStringLiteral("liste.FRF"), data));
    // The only message is about the template, so the fields are checked before a printer is looked
    // for.
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastText(), templateFile + QStringLiteral(", satır 3: bilinmeyen alan 'PKNOO'"));
}

TEST_F(PreviewTest, PrintTemplateWithoutAPrinterSaysSo) {
    EXPECT_FALSE(TRPreviewF::printTemplate(nullptr, t.home(), QStringLiteral("Liste.frf"), data));
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastText(), kNoPrinterText);
}

TEST_F(PreviewTest, F10OpensTheDesignerAndShowsWhatItSaved) {
    auto w = open();
    bool designerSeen = false;
    // Must be queued before the key is sent: the designer is modal and blocks keyClick, and its
    // event loop is what runs this function. The references stay valid because keyClick returns
    // only after the dialog has closed.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ReportDesigner*>(QApplication::activeModalWidget());
        designerSeen = d != nullptr;
        if (!d) return;
        d->editor->setPlainText(d->editor->toPlainText().replace(QStringLiteral("Kart No"), QStringLiteral("Sicil")));
        d->saveButtonClick();
        // Ends the modal loop; without it keyClick would not return.
        d->closeButton->click();
    });
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_TRUE(designerSeen);
    // The window must prepare the report again after the designer closes, and the next check shows
    // that the change is in the file as well.
    EXPECT_TRUE(w->pages().texts(0).contains(QStringLiteral("Sicil")));
    EXPECT_TRUE(loadTemplate(templateFile).columnHeader.controls.at(0).text == QStringLiteral("Sicil"));
}

TEST_F(PreviewTest, F10WithoutATemplateExplains) {
    TRPreviewF w(t.home());
    Report r;
    r.detail.height = 20;
    // A report set directly has no template file, so there is nothing to edit and the key ends in
    // a message.
    w.setReport(r);
    w.designerKey();
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastTitle(), QStringLiteral("Rapor Tasarımı"));
}

}  // namespace
