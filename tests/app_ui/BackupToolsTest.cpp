// The backup tool's and the restore tool's windows, offscreen: a backup made by
// yedekle restores with geriyukle to the same rows; the failure paths.

#include "Modal.h"

#include "app/TableRows.h"
#include "support/ui/ScriptedDesktop.h"

#include "app/core/Settings.h"
#include "app/ui/widgets/FolderTree.h"
#include "tools/backup/BackupTool.h"
#include "tools/backup/BackupWindow.h"
#include "tools/restore/RestoreWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The tests drive the backup and restore windows as a user would, through their boxes and buttons,
// and compare the database contents before and after. SetUp stores all rows as text in expected,
// and a restore counts as good only when the restored file gives the same text. ScriptedDesktop
// stands in for message boxes and file dialogs: a test fills answers and fileNames before a click
// and reads shown afterwards. Both windows work on the folders Yedek and Geri below the test's
// home.
class BackupToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestHome::serverMode()) GTEST_SKIP() << "the windows run on the embedded engine here";
        auto db = t.connect();
        db->execute(QStringLiteral("insert into KULLANICI (KAD, USERNAME, PASS) values ('AYŞE', 'Ayşe Gül', 'x')"));
        // Taken after the insert, so the Turkish letters of that row must also survive backup and
        // restore.
        expected = allRows(*db);
        // The folders are made here because the backup does not create a missing one; it reports
        // an error instead.
        QDir(t.path(".")).mkpath("Yedek");
        QDir(t.path(".")).mkpath("Geri");
    }
    // W is a template parameter, so findChild needs the word template before it to be parsed as a
    // template call.
    template <class W> QPushButton* button(W& w, const char* name) { return w.template findChild<QPushButton*>(name); }
    template <class W> QLineEdit* box(W& w, const char* name) { return w.template findChild<QLineEdit*>(name); }

    ScriptedDesktop desk;
    TestHome t;
    QString expected;
};

TEST_F(BackupToolsTest, YedekleThenGeriyukleGiveTheSameRows) {
    // A known old time, so the test can see it first in the label and then see it replaced by the
    // backup.
    Settings(t.home()).setText("Backup", "LoadDateTime", "01 Mart 2026 Pazar 10:00:00");
    QString backupFile;
    {
        // The backup window lives only in this block and is gone before the restore window opens.
        BackupWindow w(t.home());
        w.show();
        EXPECT_EQ(w.windowTitle(), "Veri Tabanı Yedekleme");
        EXPECT_EQ(w.findChild<QLabel*>("lastBackupLabel")->text(), "01 Mart 2026 Pazar 10:00:00");
        EXPECT_EQ(box(w, "fileNameEdit")->text(), QDate::currentDate().toString("ddMMyyyy"));
        EXPECT_EQ(box(w, "fileNameEdit")->maxLength(), 255);
        EXPECT_TRUE(box(w, "placeEdit")->isReadOnly());
        w.chooseFolder(t.path("Yedek"));
        box(w, "fileNameEdit")->setText("   ");  // refilled with today's date
        button(w, "backupButton")->click();
        // The tool adds the ending itself: on 5 March 2026 the file would be 05032026.Gbk.
        backupFile = t.path("Yedek/" + QDate::currentDate().toString("ddMMyyyy") + ".Gbk");
        // The last text and title can only be read once a box has been shown.
        ASSERT_FALSE(desk.shown.empty());
        EXPECT_EQ(desk.lastText(), "Yedekleme işlemi başarıyla tamamlandı...") << desk.lastText().toStdString();
        EXPECT_EQ(desk.lastTitle(), "Yedekleme İşlemi");
        EXPECT_TRUE(QFileInfo(backupFile).size() > 0);
        EXPECT_TRUE(button(w, "backupButton")->isEnabled());
        EXPECT_NE(Settings(t.home()).backupLoadDateTime(), "01 Mart 2026 Pazar 10:00:00");
        w.grab().save("/tmp/yedekle.png");
    }
    // Emptied so that the count of one below covers the restore's boxes alone.
    desk.clear();
    RestoreWindow r(t.home());
    r.show();
    EXPECT_EQ(r.windowTitle(), "Veri Tabanı Geri Yükleme İşlemi");
    EXPECT_EQ(r.findChild<QComboBox*>("pageSizeBox")->currentText(), "2048");
    EXPECT_EQ(box(r, "fileNameEdit")->text(), "Database");
    EXPECT_TRUE(button(r, "loadButton")->isEnabled());  // enabled at first, as the tool always was
    // The target folder first: only the backup file box decides.
    r.chooseFolder(t.path("Geri"));
    // The file dialog answers with this list, so it has to be filled before the browse button is
    // clicked.
    desk.fileNames = {backupFile};
    button(r, "browseButton")->click();
    EXPECT_EQ(box(r, "backupFileEdit")->text(), backupFile);
    EXPECT_TRUE(button(r, "loadButton")->isEnabled());
    button(r, "loadButton")->click();
    ASSERT_EQ(desk.shown.size(), 1u) << desk.lastText().toStdString();
    EXPECT_EQ(desk.lastTitle(), "Yükleme Sonucu");
    EXPECT_EQ(desk.lastText(), "Yükleme işlemi başarıyla tamamlandı...");
    EXPECT_EQ(allRows(*openFile(t.path("Geri/Database.gdb"))), expected);
    r.grab().save("/tmp/geriyukle.png");

    // Again onto the same file: the question first; No leaves it, Yes replaces it.
    openFile(t.path("Geri/Database.gdb"))->execute("delete from KULLANICI where KAD = 'AYŞE'");
    desk.clear();
    desk.answers = {false};
    button(r, "loadButton")->click();
    // After No there is only the question and no result box.
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_EQ(desk.shown[0].title, "Movrane Uyarı");
    EXPECT_EQ(desk.shown[0].text,
              "Belirtilen Konumda \"Database.gdb \" adlı dosya var. Devam ederseniz eski dosya "
              "silinecek ve yerine yenisi eklenecek. Devam etmek istiyormusunuz ?");
    EXPECT_EQ(desk.shown[0].preferred, Desktop::Default::No);
    EXPECT_TRUE(button(r, "loadButton")->isEnabled());
    // The deleted row is still missing, so nothing was restored.
    EXPECT_NE(allRows(*openFile(t.path("Geri/Database.gdb"))), expected);
    desk.answers = {true};
    button(r, "loadButton")->click();
    EXPECT_EQ(desk.lastText(), "Yükleme işlemi başarıyla tamamlandı...");
    EXPECT_EQ(allRows(*openFile(t.path("Geri/Database.gdb"))), expected);
}

// A click on a folder in either window's tree makes it the place, in the
// machine's separators; a folder the machine lacks is not selected.
TEST_F(BackupToolsTest, AClickInTheTreeChoosesThePlace) {
    BackupWindow backup(t.home());
    RestoreWindow restore(t.home());
    // The windows have different types and share only QWidget here, so each is paired with the
    // name of its own place box.
    const std::pair<QWidget*, const char*> windows[] = {{&backup, "placeEdit"}, {&restore, "targetFolderEdit"}};
    for (const auto& [w, place] : windows) {
        auto* tree = w->findChild<FolderTree*>("folderTree");
        ASSERT_NE(tree, nullptr);
        // This folder is never created; select answers with an empty text.
        EXPECT_TRUE(tree->select(t.path("Yok/Burası")).isEmpty());
        EXPECT_EQ(tree->select(t.path("Geri")), QDir::toNativeSeparators(t.path("Geri")));
        // Sent by hand in place of a mouse click, for the row that select has just made current.
        emit tree->clicked(tree->currentIndex());
        EXPECT_EQ(w->findChild<QLineEdit*>(place)->text(), QDir::toNativeSeparators(t.path("Geri"))) << place;
    }
}

TEST_F(BackupToolsTest, BackupFailuresShowTheServicesMessage) {
    BackupWindow w(t.home());
    w.show();
    // A folder that is not there.
    w.chooseFolder(t.path("Yok/Burası"));
    button(w, "backupButton")->click();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Error);
    EXPECT_TRUE(desk.lastText().startsWith("Girmiş olduğunuz yol yanlış. Lütfen yolu düzeltiniz."))
        << desk.lastText().toStdString();
    EXPECT_TRUE(desk.lastText().contains("Yok/Burası"));
    // The key was not set beforehand, so any text here would come from the failed backup.
    EXPECT_TRUE(Settings(t.home()).backupLoadDateTime().isEmpty());  // not by a failed backup
    EXPECT_TRUE(button(w, "backupButton")->isEnabled());
    // A server that is down.
    Settings(t.home()).setInteger("Database", "ServerStatus", 1);
    Settings(t.home()).setText("Database", "Server", "127.0.0.1/1");
    desk.clear();
    w.chooseFolder(t.path("Yedek"));
    button(w, "backupButton")->click();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_TRUE(desk.lastText().contains("127.0.0.1/1")) << desk.lastText().toStdString();
    // The failed backup must not leave a partial file behind.
    EXPECT_TRUE(QDir(t.path("Yedek")).isEmpty());
    // Closing writes the time, in the same form.
    button(w, "closeButton")->click();
    // Only the year is compared, because the exact time of closing is not known to the test.
    EXPECT_TRUE(Settings(t.home()).backupLoadDateTime().contains(QString::number(QDate::currentDate().year())));
}

TEST_F(BackupToolsTest, ABadBackupFileLeavesTheDatabaseAndTheButtonOff) {
    QFile bad(t.path("Yedek/bozuk.gbk"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4000, 'q'));
    bad.close();
    // A good database stands at the target, so the test can tell whether a failed restore damages
    // it.
    ASSERT_TRUE(QFile::copy(t.home().defaultDatabase(), t.path("Geri/Database.gdb")));
    RestoreWindow r(t.home());
    r.show();
    r.chooseFolder(t.path("Geri"));
    desk.fileNames = {t.path("Yedek/bozuk.gbk")};
    button(r, "browseButton")->click();
    // The user agrees to replace the file, so the restore really starts and fails on the content
    // of the backup.
    desk.answers = {true};
    button(r, "loadButton")->click();
    // First the question about the existing file, then the error.
    ASSERT_EQ(desk.shown.size(), 2u);
    EXPECT_EQ(desk.shown[1].icon, Desktop::Icon::Error);
    EXPECT_FALSE(desk.lastText().contains("başarıyla"));
    EXPECT_FALSE(button(r, "loadButton")->isEnabled());  // until another backup file is chosen
    EXPECT_EQ(allRows(*openFile(t.path("Geri/Database.gdb"))), expected);
    // Nothing but the database (and the engine's claim on it) is left in its folder.
    QStringList left = QDir(t.path("Geri")).entryList(QDir::Files);
    // The lock file may or may not be there, so it is taken out before the comparison.
    left.removeAll(QStringLiteral("Database.gdb.lock"));
    EXPECT_EQ(left, QStringList{"Database.gdb"});
    // This file does not exist: choosing a name is enough to enable the button, and the content
    // matters only when loading.
    desk.fileNames = {t.path("Yedek/other.gbk")};
    button(r, "browseButton")->click();
    EXPECT_TRUE(button(r, "loadButton")->isEnabled());
}

}  // namespace
