#pragma once
// "Önizleme": the common preview of the program's reports. The caller creates it,
// loads a template (or hands it a report built in code), binds the data sets,
// prepares the report and shows the window modally:
//
//   TRPreviewF preview(session.home(), this);
//   if (preview.loadTemplate(report::templatePath(home, "KPuantajGec.frf"))) {
//       preview.data().bind("Puantaj", rows);
//       if (preview.prepareReport()) preview.exec();
//   }
//
// or in one call TRPreviewF::previewTemplate(this, home, "KPuantajGec.frf", data).
// Its tool bar zooms, pages, prints, sets the printer up, saves and opens prepared
// reports (a PDF with our page file beside it), exports a PDF and hands the report
// to the mail program; F10 opens the template designer.

#include "app/core/Home.h"
#include "reports/DataSet.h"
#include "reports/PreparedReport.h"
#include "reports/Report.h"

#include <QDialog>
#include <QPrinter>

#include <optional>

class QLabel;
class QToolButton;

namespace report {
class PageView;
}

class TRPreviewF : public QDialog {
    Q_OBJECT
public:
    explicit TRPreviewF(const Home& home, QWidget* parent = nullptr);
    ~TRPreviewF() override;

    // Reads a template file; on a fault shows the engine's message and answers false.
    bool loadTemplate(const QString& file);
    // A report laid out in code.
    void setReport(report::Report report);
    report::DataSets& data() { return data_; }
    // Lays the report out on pages into the view; on a fault shows the message.
    bool prepareReport();
    // Shows pages prepared elsewhere (or read from a file).
    void showPages(const report::PreparedReport& pages);

    const report::PreparedReport& pages() const;
    int currentPage() const;  // 0-based
    int zoom() const;
    QPrinter& printer() { return printer_; }
    const QString& templateFile() const { return templateFile_; }

    // Template reports of the program folder's Report/ folder: previewed modally,
    // or sent to the printer without the preview. Faults are shown to the user.
    static void previewTemplate(QWidget* parent, const Home& home, const QString& templateName,
                                const report::DataSets& data);
    static bool printTemplate(QWidget* parent, const Home& home, const QString& templateName,
                              const report::DataSets& data);
    // Reports laid out in code.
    static void previewReport(QWidget* parent, const Home& home, report::Report report, const report::DataSets& data);
    static bool printReport(QWidget* parent, const report::Report& report, const report::DataSets& data);

    QToolButton* fitPageButton;
    QToolButton* pageWidthButton;
    QToolButton* actualSizeButton;
    QToolButton* zoomInButton;
    QToolButton* zoomOutButton;
    QToolButton* firstPageButton;
    QToolButton* previousPageButton;
    QToolButton* nextPageButton;
    QToolButton* lastPageButton;
    QToolButton* printButton;
    QToolButton* printerSetupButton;
    QToolButton* saveButton;
    QToolButton* openButton;
    QToolButton* mailButton;
    QToolButton* pdfButton;
    QToolButton* closeButton;
    report::PageView* pageView;
    QLabel* pageLabel;
    QLabel* zoomLabel;

public slots:
    void fitPageButtonClick();
    void pageWidthButtonClick();
    void actualSizeButtonClick();
    void zoomInButtonClick();
    void zoomOutButtonClick();
    void firstPageButtonClick();
    void previousPageButtonClick();
    void nextPageButtonClick();
    void lastPageButtonClick();
    void printButtonClick();
    void printerSetupButtonClick();
    void saveButtonClick();
    void openButtonClick();
    void mailButtonClick();
    void pdfButtonClick();
    // F10: the template designer on the loaded template.
    void designerKey();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QToolButton* addButton(const QString& text, const QString& hint, void (TRPreviewF::*slot)());
    void updateState();
    QString askPdfName(const QString& caption);

    Home home_;
    QString templateFile_;
    std::optional<report::Report> report_;
    report::DataSets data_;
    QPrinter printer_{QPrinter::HighResolution};
    QString lastFolder_;
    bool shown_ = false;
};
