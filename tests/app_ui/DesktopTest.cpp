// The Qt desktop's boxes: Turkish buttons, the default answer, the place on the
// screen; Qt's own texts in Turkish; the help window and a page for every topic.

#include "support/TestHome.h"

#include "app/core/ProgramStart.h"
#include "app/ui/Desktop.h"
#include "app/ui/Help.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The tests build the program's message boxes directly and check their buttons, default answers
// and position, then Qt's translated texts, then the help pages. The help tests work from the
// source tree: one collects the topics named in the code and demands a page with enough text for
// each, the other opens pages in the help window and follows a link. Boxes are not run modally, so
// a test can inspect them, send keys and read the result without waiting for a user.
TEST(DesktopBoxes, TurkishButtonsAndTheDefaultAnswer) {
    // A box without a parent has no other owner, so the unique_ptr deletes it.
    std::unique_ptr<QMessageBox> message(
        desk::messageBox(nullptr, "Bilgi", "Bitti.", Desktop::Icon::Information, false));
    ASSERT_EQ(message->buttons().size(), 1);
    EXPECT_EQ(message->buttons()[0]->text(), "&Tamam");
    EXPECT_EQ(message->defaultButton(), message->button(QMessageBox::Ok));

    std::unique_ptr<QMessageBox> ask(
        desk::messageBox(nullptr, "Uyarı", "Emin misiniz?", Desktop::Icon::Question, true));
    ASSERT_EQ(ask->buttons().size(), 2);
    EXPECT_EQ(ask->button(QMessageBox::Yes)->text(), "&Evet");
    EXPECT_EQ(ask->button(QMessageBox::No)->text(), "&Hayır");
    // Without a stated default, a question prefers Yes.
    EXPECT_EQ(ask->defaultButton(), ask->button(QMessageBox::Yes));

    // A delete question: Enter and Escape both answer "Hayır".
    std::unique_ptr<QMessageBox> remove(
        desk::messageBox(nullptr, "Uyarı", "Silinsin mi?", Desktop::Icon::Question, true, Desktop::Default::No));
    EXPECT_EQ(remove->defaultButton(), remove->button(QMessageBox::No));
    EXPECT_EQ(remove->escapeButton(), remove->button(QMessageBox::No));
    remove->show();
    // The key goes to the box itself, so this checks what Enter does and not just which button is
    // marked as default.
    QTest::keyClick(remove.get(), Qt::Key_Return);
    EXPECT_EQ(remove->result(), QMessageBox::No);
}

TEST(DesktopBoxes, StandInTheMiddleOfTheirParent) {
    QWidget main;
    main.setGeometry(100, 150, 560, 480);  // the offscreen screen is 800 x 800
    main.show();
    // The frame's final place is known only once the window is exposed, so both windows are waited
    // for before their centres are compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Declared after main and so destroyed before it; main no longer has this child when it
    // deletes its own.
    std::unique_ptr<QMessageBox> box(desk::messageBox(&main, "Bilgi", "Bitti.", Desktop::Icon::Information, false));
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    // The horizontal and vertical distances are added, so one pixel of rounding in each direction
    // still passes.
    EXPECT_LE((box->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

TEST(QtTexts, AreTurkish) {
    ASSERT_TRUE(programStart::loadQtTranslations(*QCoreApplication::instance()))
        << "Qt's Turkish translations are missing (Debian package qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "İptal");
    // Any text other than the English one passes, so the test does not depend on the exact Turkish
    // wording.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
}

// Every topic the code opens: help::show(..., "X"), bindF1(..., "X") and the
// import window's own help button.
QSet<QString> topicsInTheCode() {
    // The topic must be the last argument: a call ending in QStringLiteral("MENU")) yields MENU.
    // The part before it may span lines but not a semicolon, so the match stays within one
    // statement. The delimiter re is needed because the pattern itself contains a closing bracket
    // followed by a quote.
    static const QRegularExpression call(
        QStringLiteral(R"re((?:bindF1|help::show|showHelp_)\s*\([^;]*?QStringLiteral\("([A-Za-z0-9_]+)"\))re"));
    QSet<QString> topics;
    QDirIterator it(QStringLiteral(TIRVELA_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Test sources name topics of their own, and these must not demand a page.
        if (file.contains("/build") || file.contains("/tests/")) continue;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        // Group 1 is the bare topic name, and the set merges topics that are opened from several
        // places.
        for (auto m = call.globalMatch(text); m.hasNext();) topics.insert(m.next().captured(1));
    }
    return topics;
}

TEST(HelpPages, OneForEveryTopicWithRealContent) {
    const QSet<QString> topics = topicsInTheCode();
    // If the pattern stopped matching, the set would be empty and the loop below would pass
    // without checking anything; these known topics prevent that.
    for (const char* known : {"GIRIS", "KULLANICI", "MENU", "SGBA"}) EXPECT_TRUE(topics.contains(known)) << known;
    for (const QString& topic : topics) {
        QFile page(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Yardim/%1.html").arg(topic));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << topic.toStdString() << ": no page";
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(html.contains("<h1>")) << topic.toStdString();
        QString text = html;
        // Tags are removed and simplified() then collapses the white space, so markup and
        // indentation do not count towards the 400 characters.
        text.remove(QRegularExpression("<[^>]*>"));
        EXPECT_GT(text.simplified().size(), 400) << topic.toStdString() << ": too little to help";
    }
}

TEST(HelpPages, OpenInOurWindowAndFollowTheirLinks) {
    TestHome t(false);
    // help::show is given the test's home, so the pages it opens have to be copied there first.
    for (const char* page : {"MENU.html", "GIRIS.html", "stil.css"})
        QFile::copy(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Yardim/") + page,
                    t.path(QStringLiteral("Yardim/") + page));
    QWidget main;
    main.show();
    QTextBrowser* text = help::show(&main, t.home(), "MENU");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->window()->windowTitle(), "Yardım");
    EXPECT_EQ(text->window()->parentWidget(), &main);  // usable while main is modal
    // The link is relative, as in the pages, and has to be resolved against the page now shown.
    emit text->anchorClicked(QUrl("GIRIS.html"));
    EXPECT_TRUE(text->source().toString().endsWith("GIRIS.html")) << text->source().toString().toStdString();
    // Asked again, the same window shows the other page.
    EXPECT_EQ(help::show(&main, t.home(), "MENU"), text);
    EXPECT_TRUE(text->source().toString().endsWith("MENU.html"));
    text->window()->close();
}

}  // namespace
