/*
 * Drives the windows for the seniority list and the head counts through their own widgets, against
 * a temporary home and database. The list test follows one file through the program: the compute
 * button writes it, the callback set with setShowFile receives its path, and a TextViewer built on
 * that path shows it and hands it to an editor. The callback has to be set before the click, as
 * the click both writes and shows. The head count test reads back only the choices and does no
 * counting.
 */
#include "tests/support/ui/WindowTest.h"

#include "personnel/ui/TPerKidemF.h"
#include "personnel/ui/TPerSayF.h"

#include "app/core/Settings.h"
#include "app/ui/TextViewer.h"
#include "app/ui/widgets/DateEdit.h"
#include "data/Connection.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SeniorityWindowsTest : public WindowTest {};

TEST_F(SeniorityWindowsTest, TheListIsWrittenThenShown) {
    db().execute(
        QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, IGTARIH) values (5, '00005', 'Ümit', 'Öz', ?)"),
        {QDate(2023, 1, 26)});
    TPerKidemF w(session);
    EXPECT_EQ(w.dayEdit->date(), QDate::currentDate());
    w.dayEdit->setDate(QDate(2024, 3, 1));
    QString shownFile;
    w.setShowFile([&](const QString& file) { shownFile = file; });
    w.computeButton->click();
    EXPECT_EQ(shownFile, t.path(QStringLiteral("Temp/Kıdem.txt")));
    EXPECT_FALSE(w.progressBar->isVisible());

    // Finding Ümit Öz in the text shows that the viewer decodes the single-byte Turkish letters of
    // the file.
    TextViewer viewer(t.home(), shownFile);
    EXPECT_TRUE(viewer.text->isReadOnly());
    EXPECT_TRUE(viewer.text->toPlainText().contains(QStringLiteral("00005      Ümit Öz")));
    EXPECT_TRUE(viewer.text->toPlainText().contains(QStringLiteral("26.01.2023     1.1.5")));
    // No editor set: the desktop's default program opens the file.
    viewer.editorButton->click();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], shownFile);
    Settings(t.home()).setText(QStringLiteral("Tools"), QStringLiteral("Editor"), QStringLiteral("gedit"));
    TextViewer withEditor(t.home(), shownFile);
    withEditor.editorButton->click();
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0], QStringList({QStringLiteral("gedit"), shownFile}));
}

TEST_F(SeniorityWindowsTest, AListThatCannotBeWrittenIsAFileError) {
    // Without the Temp folder the file cannot be created, so the window has to report the failure
    // itself and must not call the show callback for a file that does not exist.
    QDir(t.path(QStringLiteral("Temp"))).removeRecursively();
    TPerKidemF w(session);
    bool shown = false;
    w.setShowFile([&](const QString&) { shown = true; });
    w.computeButton->click();
    EXPECT_FALSE(shown);
    const QStringList boxes = takeShown();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Dosya Hatası"))) << boxes[0].toStdString();
}

TEST_F(SeniorityWindowsTest, HeadCountChoices) {
    TPerSayF w(session);
    ASSERT_EQ(w.choiceButtons.size(), 6u);
    EXPECT_TRUE(w.choiceButtons[0]->isChecked());
    EXPECT_EQ(w.choiceButtons[0]->text(), QStringLiteral("Bölümlere Göre Çalışan Personel Sayısı"));
    EXPECT_TRUE(w.activeButton->isChecked());
    EXPECT_EQ(w.state(), personnel::WorkingState::Active);
    // The two sets of buttons are independent: choosing all persons afterwards leaves the table
    // choice on FIRMA.
    w.choiceButtons[5]->setChecked(true);
    w.allButton->setChecked(true);
    EXPECT_EQ(QString::fromLatin1(w.choice().table), QStringLiteral("FIRMA"));
    EXPECT_EQ(w.state(), personnel::WorkingState::All);
}

}  // namespace
