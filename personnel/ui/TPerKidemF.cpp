/*
 * Runs a working-time calculation from a small dialog. The button handler takes the output path
 * from the session's home folder, has the personnel code write the file while a progress object
 * drives the bar, and then passes the path to a replaceable viewer callback. All of this happens
 * on the UI thread, so the progress object lets the window process events now and then.
 */
#include "TPerKidemF.h"

#include "Named.h"

#include "personnel/Seniority.h"

#include "app/core/Run.h"
#include "app/core/Session.h"
#include "app/ui/FileError.h"
#include "app/ui/TextViewer.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/Form.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class BarProgress : public run::Progress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void total(int count) override { bar_->setMaximum(count); }
    void done(int count) override {
        bar_->setValue(count);
        // Events are pumped at multiples of 500 only: a count of 1000 does it, 1001 does not. User
        // input is held back until later, so a second click on the button cannot start compute
        // again inside a running one.
        if (count % 500 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_;
};

}  // namespace

TPerKidemF::TPerKidemF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPerKidemF"));
    setWindowTitle(QStringLiteral("Personel Çalışma Süresi Hesaplama"));
    dayEdit = named(new DateEdit(this), "dayEdit");
    dayEdit->setDate(QDate::currentDate());
    computeButton = named(new QPushButton(QStringLiteral("Hesapla"), this), "computeButton");
    progressBar = named(new QProgressBar(this), "progressBar");
    progressBar->hide();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Hesaplama Tarihi"), dayEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(computeButton);
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progressBar);
    layout->addLayout(buttons);

    showFile_ = [this](const QString& file) {
        TextViewer viewer(session_.home(), file, this);
        viewer.exec();
    };
    connect(computeButton, &QPushButton::clicked, this, &TPerKidemF::compute);
}

void TPerKidemF::compute() {
    const QString file = personnel::seniorityFile(session_.home().root());
    BarProgress progress(progressBar);
    progressBar->setValue(0);
    progressBar->show();
    bool written = false;
    try {
        // A std::runtime_error that leaves attempt skips the assignment, so written is still false
        // and no viewer opens on a file that may be incomplete.
        written =
            form::attempt(this, [&] { personnel::writeSeniority(session_.db(), file, dayEdit->date(), &progress); });
    } catch (const std::runtime_error& e) {
        showFileError(this, file, QString::fromStdString(e.what()));
    }
    progressBar->hide();
    if (written) showFile_(file);
}
