/*
 * Shows help pages from disk in a single reusable window. show() checks that the page exists,
 * obtains the window through windowFor(), loads the page and brings the window forward; bindF1()
 * ties that to a key. The shared state is helpWindow, a guarded pointer that becomes null when the
 * window is closed or its owner is destroyed, so each use must test it first.
 */
#include "Help.h"

#include "Desktop.h"
#include "FileError.h"
#include "app/core/Home.h"

#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace help {

namespace {

// The window deletes itself on close; QPointer then turns null rather than dangling, which makes
// the next request build a new one.
QPointer<QDialog> helpWindow;

// A window of its own, but a child of the window that asked for help: a modal
// window blocks every other window, not its own children.
QTextBrowser* windowFor(QWidget* parent) {
    QWidget* owner = parent ? parent->window() : nullptr;
    // Help asked for from another window discards the old one, so the new window is a child of the
    // asking window. The delete also clears the pointer, which leads into the creation below.
    if (helpWindow && helpWindow->parentWidget() != owner) delete helpWindow;
    if (!helpWindow) {
        auto* w = new QDialog(owner, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setObjectName(QStringLiteral("helpWindow"));
        w->setWindowTitle(QStringLiteral("Yardım"));
        auto* text = new QTextBrowser(w);
        text->setObjectName(QStringLiteral("helpBrowser"));
        // Pages of the folder open here; addresses outside it go to the desktop's browser.
        text->setOpenLinks(false);
        // A link without a scheme or with a file URL loads in this browser; other schemes leave
        // the program.
        QObject::connect(text, &QTextBrowser::anchorClicked, text, [text](const QUrl& url) {
            if (url.isRelative() || url.isLocalFile()) text->setSource(url);
            else Desktop::current().openWithDefault(url.toString());
        });
        auto* back = new QPushButton(QStringLiteral("&Geri"), w);
        back->setObjectName(QStringLiteral("backButton"));
        // Keeps Enter in the dialog from pressing this button automatically.
        back->setAutoDefault(false);
        QObject::connect(back, &QPushButton::clicked, text, &QTextBrowser::backward);
        QObject::connect(text, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        // There is no history at first; backwardAvailable switches the button on once a link has
        // been followed.
        back->setEnabled(false);
        auto* close = new QPushButton(QStringLiteral("&Kapat"), w);
        close->setObjectName(QStringLiteral("closeButton"));
        QObject::connect(close, &QPushButton::clicked, w, &QDialog::close);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(w);
        layout->addWidget(text);
        layout->addLayout(buttons);
        w->resize(720, 560);
        helpWindow = w;
    }
    return helpWindow->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
}

}  // namespace

QString pageFor(const Home& home, const QString& topic) {
    return home.path(QStringLiteral("Yardim/%1.html").arg(topic));
}

// The page is checked before windowFor(), so a missing page leaves an open help window as it was.
QTextBrowser* show(QWidget* parent, const Home& home, const QString& topic) {
    const QString page = pageFor(home, topic);
    if (!QFileInfo::exists(page)) {
        showFileError(parent, page, QStringLiteral("Yardım sayfası bulunamadı."));
        return nullptr;
    }
    QTextBrowser* text = windowFor(parent);
    // Lets relative links and images resolve against the page's own folder.
    text->setSearchPaths({QFileInfo(page).absolutePath()});
    text->setSource(QUrl::fromLocalFile(page));
    // Only a hidden window is placed, so one the user has moved stays where it is when the topic
    // changes.
    if (!helpWindow->isVisible()) {
        helpWindow->show();
        desk::centreOn(helpWindow);
    }
    helpWindow->raise();
    helpWindow->activateWindow();
    return text;
}

QTextBrowser* browser() {
    return helpWindow ? helpWindow->findChild<QTextBrowser*>(QStringLiteral("helpBrowser")) : nullptr;
}

void bindF1(QWidget* window, const Home& home, const QString& topic) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // Home and topic are captured by value, so the caller's objects may go away. The connection
    // ends when the window is destroyed.
    QObject::connect(f1, &QShortcut::activated, window, [window, home, topic] { show(window, home, topic); });
}

}  // namespace help
