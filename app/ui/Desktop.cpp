#include "Desktop.h"

#include "NewPasswordDialog.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QUrl>

namespace {
Desktop* installed = nullptr;

QMessageBox::Icon boxIcon(Desktop::Icon i) {
    switch (i) {
    case Desktop::Icon::Information: return QMessageBox::Information;
    case Desktop::Icon::Warning: return QMessageBox::Warning;
    case Desktop::Icon::Error: return QMessageBox::Critical;
    case Desktop::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

Desktop& Desktop::current() {
    static QtDesktop qt;
    return installed ? *installed : qt;
}

void Desktop::install(Desktop* d) { installed = d; }

void QtDesktop::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDesktop::question(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Evet"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Hayır"));
    return box.exec() == QMessageBox::Yes;
}

QString QtDesktop::openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtDesktop::saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString QtDesktop::directory(QWidget* parent, const QString& caption, const QString& dir) {
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

std::optional<QString> QtDesktop::text(QWidget* parent, const QString& title, const QString& label, bool password) {
    bool ok = false;
    const QString v = QInputDialog::getText(parent, title, label, password ? QLineEdit::Password : QLineEdit::Normal,
                                            QString(), &ok);
    return ok ? std::optional<QString>(v) : std::nullopt;
}

std::optional<QString> QtDesktop::newPassword(QWidget* parent, const QString& title, const QString& label,
                                             int maxLength) {
    NewPasswordDialog d(title, label, maxLength, parent);
    return d.exec() == QDialog::Accepted ? std::optional<QString>(d.password()) : std::nullopt;
}

std::optional<QFont> QtDesktop::font(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

std::optional<QColor> QtDesktop::color(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

bool QtDesktop::printerAvailable() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool QtDesktop::printerSetup(QWidget* parent, QPrinter& printer) {
    if (!printerAvailable()) return false;
    QPageSetupDialog d(&printer, parent);
    return d.exec() == QDialog::Accepted;
}

bool QtDesktop::printDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog d(&printer, parent);
    return d.exec() == QDialog::Accepted;
}

bool QtDesktop::startProgram(const QString& commandLine, const QStringList& arguments) {
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts + arguments);
}

bool QtDesktop::openWithDefault(const QString& fileOrUrl) {
    const QUrl url = QUrl::fromUserInput(fileOrUrl);
    return QDesktopServices::openUrl(url);
}
