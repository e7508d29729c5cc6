/*
 * Edits the text of a report template beside a live preview of its pages. A change of the text
 * restarts a timer; when it runs out, refreshPreview() parses the editor's text, prepares it over
 * the data sets and shows the pages, or puts the fault into messageLabel. That label is also the
 * record of whether the text is faulty: saving refreshes first and then reads it. The document's
 * modified flag decides whether closing asks.
 */
#include "ReportDesigner.h"

#include "PageView.h"
#include "app/ui/Desktop.h"
#include "reports/ReportEngine.h"
#include "reports/ReportError.h"
#include "reports/Template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kFileErrorTitle = QStringLiteral("Dosya Hatası");
constexpr int kRefreshDelayMs = 400;
}  // namespace

ReportDesigner::ReportDesigner(const QString& templateFile, const report::DataSets& data, QWidget* parent)
    : QDialog(parent), file_(templateFile), data_(data), refresh_(new QTimer(this)) {
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("Rapor Tasarımı - ") + QFileInfo(templateFile).fileName());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1200, 800);

    editor = new QPlainTextEdit(this);
    editor->setObjectName(QStringLiteral("editor"));
    editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    pageView = new report::PageView(this);
    pageView->setObjectName(QStringLiteral("pageView"));
    pageView->setZoom(60);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(editor, 1);
    leftLayout->addWidget(messageLabel);
    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(pageView);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    saveButton = new QPushButton(QStringLiteral("K&aydet"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    closeButton = new QPushButton(QStringLiteral("Kapa&t"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(saveButton, &QPushButton::clicked, this, &ReportDesigner::saveButtonClick);
    connect(closeButton, &QPushButton::clicked, this, &ReportDesigner::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &ReportDesigner::helpKey);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    QFile f(templateFile);
    // The message belongs to the parent, as this dialog is not on the screen yet. Returning here
    // leaves loaded_ unset and the timer unconnected, so no preview is made.
    if (!f.open(QIODevice::ReadOnly)) {
        desk::error(parent, kFileErrorTitle,
                    report::ReportError::compose(QStringLiteral("Rapor şablonu okunamıyor: %1").arg(f.errorString()),
                                                 templateFile, 0));
        return;
    }
    editor->setPlainText(QString::fromUtf8(f.readAll()));
    editor->document()->setModified(false);
    loaded_ = true;

    // Connected only after the text is set, so loading does not start the timer. A start while it
    // runs begins the wait again: changes at 0, 200 and 350 ms bring one refresh, at 750 ms.
    refresh_->setSingleShot(true);
    refresh_->setInterval(kRefreshDelayMs);
    connect(refresh_, &QTimer::timeout, this, &ReportDesigner::refreshPreview);
    connect(editor, &QPlainTextEdit::textChanged, refresh_, qOverload<>(&QTimer::start));
    refreshPreview();
}

bool ReportDesigner::modified() const { return editor->document()->isModified(); }

void ReportDesigner::refreshPreview() {
    // A direct call, such as the one before saving, makes a refresh still waiting needless.
    refresh_->stop();
    try {
        const report::Report r = report::parseTemplate(editor->toPlainText().toUtf8(), file_);
        // When parsing or preparing throws, setReport() is not reached and the last good pages
        // stay in view beside the message. The label is cleared only once both have succeeded.
        pageView->setReport(report::prepare(r, data_));
        messageLabel->clear();
    } catch (const report::ReportError& e) {
        messageLabel->setText(e.text());
    }
}

bool ReportDesigner::saveButtonClick() {
    // The text may be newer than the message by the timer's delay, so the label is brought up to
    // date before it is asked. A faulty template can still be saved if the user agrees.
    refreshPreview();
    if (!messageLabel->text().isEmpty() &&
        !desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Şablonda hata var:\n%1\nŞablon yine de kaydedilsin mi ?").arg(messageLabel->text())))
        return false;
    // QSaveFile writes to a temporary file and replaces the template only in commit(), so a
    // failure on the way leaves the old template as it was. The modified flag is cleared after
    // that, and text that was not saved still counts as changed.
    QSaveFile f(file_);
    if (!f.open(QIODevice::WriteOnly) || f.write(editor->toPlainText().toUtf8()) < 0 || !f.commit()) {
        desk::error(this, kFileErrorTitle,
                    report::ReportError::compose(QStringLiteral("Rapor şablonu kaydedilemedi: %1").arg(f.errorString()),
                                                 file_, 0));
        return false;
    }
    editor->document()->setModified(false);
    saved_ = true;
    return true;
}

void ReportDesigner::helpKey() {
    // The guide is looked for in the folder of the template being edited. A missing file and one
    // that cannot be opened give the same message.
    const QString guide = QFileInfo(file_).dir().filePath(QStringLiteral("README"));
    if (!QFileInfo::exists(guide) || !Desktop::current().openWithDefault(guide))
        desk::error(
            this, kFileErrorTitle,
            report::ReportError::compose(QStringLiteral("Rapor şablonlarının yardım dosyası açılamadı."), guide, 0));
}

bool ReportDesigner::mayClose() {
    if (!modified()) return true;
    // A yes here means that the changes are dropped; nothing is saved on the way out.
    return desk::ask(
        this, QStringLiteral("Uyarı"),
        QStringLiteral("Şablonda kaydedilmemiş değişiklikler var. Değişiklikler kaydedilmeden kapatılsın mı ?"));
}

// The window's close button comes here too (QDialog::closeEvent calls reject()).
void ReportDesigner::reject() {
    // Leaving out QDialog::reject() is what keeps the dialog open. The Kapat button and the Esc
    // key arrive here as well, so they ask the same question.
    if (mayClose()) QDialog::reject();
}
