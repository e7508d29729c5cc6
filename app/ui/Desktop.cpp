/*
 * Puts every dialog and outside program behind one replaceable object. Callers reach it through
 * Desktop::current(), which hands out the installed replacement or, without one, a QtDesktop built
 * on first use. The QtDesktop methods run modal dialogs and turn a cancelled one into false, an
 * empty string or nullopt. The boxes built here and the text input install a filter that centres
 * them on each show, so placement waits until the window is about to appear.
 */
#include "Desktop.h"

#include "NewPasswordDialog.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

using desk::centreWhenShown;

namespace {
// Borrowed pointer: whoever installs a desktop keeps it alive until install(nullptr), because
// current() dereferences it on each call.
Desktop* installed = nullptr;

QMessageBox::Icon boxIcon(Desktop::Icon i) {
    switch (i) {
    case Desktop::Icon::Information: return QMessageBox::Information;
    case Desktop::Icon::Warning: return QMessageBox::Warning;
    case Desktop::Icon::Error: return QMessageBox::Critical;
    case Desktop::Icon::Question: return QMessageBox::Question;
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return QMessageBox::NoIcon;
}
}  // namespace

namespace desk {

// Builds the box without running it, so the caller can still inspect it. With yesNo false,
// preferred is ignored because there is only one button.
QMessageBox* messageBox(QWidget* parent, const QString& title, const QString& text, Desktop::Icon icon, bool yesNo,
                        Desktop::Default preferred) {
    auto* box = new QMessageBox(boxIcon(icon), title, text, QMessageBox::NoButton, parent);
    if (yesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("&Evet"));
        box->button(QMessageBox::No)->setText(QStringLiteral("&Hayır"));
        box->setDefaultButton(preferred == Desktop::Default::No ? QMessageBox::No : QMessageBox::Yes);
        // Escape and the window's close button count as No, so dismissing a question makes
        // question() return false even when Yes is the default.
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("&Tamam"));
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    box->setWindowModality(Qt::ApplicationModal);
    centreWhenShown(box);
    return box;
}

// Expects a top-level window, since the position is computed in screen coordinates. A hidden
// parent is treated as no parent, because its geometry says nothing about where the user is
// looking.
void centreOn(QWidget* w) {
    QWidget* parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (parent && !parent->isVisible()) parent = nullptr;
    QScreen* screen = parent ? parent->screen() : w->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = parent ? parent->frameGeometry().center() : area.center();
    QRect r = w->frameGeometry();
    // A window without a usable size yet is centred by its size hint instead.
    if (r.size().isEmpty()) r.setSize(w->sizeHint());
    r.moveCenter(centre);
    // Right and bottom are corrected first, left and top last, so a window larger than the screen
    // keeps its top left corner visible. On a screen 1366 wide, a 400 wide window centred on x =
    // 1300 spans 1101 to 1500; moving its right edge to 1365 puts its left edge at 966.
    if (area.isValid()) {
        // Wholly on the screen, the title bar first.
        if (r.right() > area.right()) r.moveRight(area.right());
        if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
        if (r.left() < area.left()) r.moveLeft(area.left());
        if (r.top() < area.top()) r.moveTop(area.top());
    }
    w->move(r.topLeft());
}

namespace {
// Centres its window each time it shows, once its size and frame are final.
class CentreOnShow : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the window go on to handle the show event itself.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) centreOn(static_cast<QWidget*>(o));
        return false;
    }
};
}  // namespace

// The filter is a child of w and is deleted with it. Call this once per window, since each call
// adds another filter.
void centreWhenShown(QWidget* w) { w->installEventFilter(new CentreOnShow(w)); }

}  // namespace desk

// The static QtDesktop is constructed on the first call, even when a replacement is installed.
Desktop& Desktop::current() {
    static QtDesktop qt;
    return installed ? *installed : qt;
}

void Desktop::install(Desktop* d) { installed = d; }

// Blocks until the box is closed. The unique_ptr deletes the box on return, so boxes don't pile up
// under a long-lived parent.
void QtDesktop::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    std::unique_ptr<QMessageBox> box(desk::messageBox(parent, title, text, icon, false));
    box->exec();
}

bool QtDesktop::question(QWidget* parent, const QString& title, const QString& text, Icon icon, Default preferred) {
    std::unique_ptr<QMessageBox> box(desk::messageBox(parent, title, text, icon, true, preferred));
    return box->exec() == QMessageBox::Yes;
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

// An accepted but empty entry comes back as an empty string, which differs from the nullopt of a
// cancel; callers must test the two separately.
std::optional<QString> QtDesktop::text(QWidget* parent, const QString& title, const QString& label, bool password) {
    QInputDialog d(parent);
    d.setWindowTitle(title);
    d.setLabelText(label);
    d.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    d.setOkButtonText(QStringLiteral("&Tamam"));
    d.setCancelButtonText(QStringLiteral("İ&ptal"));
    centreWhenShown(&d);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

std::optional<QString> QtDesktop::newPassword(QWidget* parent, const QString& title, const QString& label,
                                              int maxLength) {
    NewPasswordDialog d(title, label, maxLength, parent);
    return d.exec() == QDialog::Accepted ? std::optional<QString>(d.password()) : std::nullopt;
}

// getFont returns the initial font on cancel, so only the ok flag tells a cancel from choosing the
// same font again.
std::optional<QFont> QtDesktop::font(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

// A cancelled colour dialog returns an invalid colour, which serves as the cancel mark here.
std::optional<QColor> QtDesktop::color(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

bool QtDesktop::printerAvailable() { return !QPrinterInfo::availablePrinters().isEmpty(); }

// Without a printer the dialog isn't opened, so false covers both that case and a cancel. Accepted
// settings are written into the caller's printer.
bool QtDesktop::printerSetup(QWidget* parent, QPrinter& printer) {
    if (!printerAvailable()) return false;
    QPageSetupDialog d(&printer, parent);
    return d.exec() == QDialog::Accepted;
}

bool QtDesktop::printDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog d(&printer, parent);
    return d.exec() == QDialog::Accepted;
}

// The first part is the program and the rest go before the given arguments: "my tool" -x with the
// argument a.txt starts my tool with -x, a.txt. An empty or blank command line gives no parts and
// returns false.
bool QtDesktop::startProgram(const QString& commandLine, const QStringList& arguments) {
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts + arguments);
}

// fromUserInput accepts both an absolute file path, which becomes a file URL, and an address typed
// without its scheme.
bool QtDesktop::openWithDefault(const QString& fileOrUrl) {
    const QUrl url = QUrl::fromUserInput(fileOrUrl);
    return QDesktopServices::openUrl(url);
}
