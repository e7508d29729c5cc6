// tirvela-cli import end to end: the counters and rejected lines it prints, its exit
// status, the permission it checks and what it leaves behind.

#include "support/TestHome.h"

#include "app/core/ActivityLog.h"
#include "app/core/PasswordHash.h"

#include <QFile>
#include <QFileInfo>

namespace {

// One password serves both users here: SetUp stores its hash for ALI and run() hands it over for
// ADMIN too, so a refusal of ALI comes from the permission and not from the login.
const QStringList kPassword{QStringLiteral("TIRVELA_PASSWORD=testtest")};

class ImportCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The command opens the database itself: this connection is closed before it runs.
        auto db = t.connect();
        // Each BAS/BIT pair is a 1-based start column and a length. In "00001 05.03.2024 08:00 1
        // 001", 18/2 picks "08", 21/2 picks "00", 24/1 the key "1" and 26/3 the terminal "001".
        db->execute(
            QStringLiteral(
                "insert into SAAT (TIP, PKNOBAS, PKNOBIT, GUNBAS, GUNBIT, AYBAS, AYBIT, YILBAS, YILBIT, SAATBAS, SAATBIT,"
                " DAKIKABAS, DAKIKABIT, TUSBAS, TUSBIT, MKBAS, MKBIT, GIRIS, CIKIS, TRANSFILE)"
                " values ('TEST', 1, 5, 7, 2, 10, 2, 13, 4, 18, 2, 21, 2, 24, 1, 26, 3, '1', '2', ?)"),
            {file});
        // This is the one card on record, so the line of card 00009 is the one rejected as
        // unknown.
        db->execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD) values (1, '00001', 'Ad', 'Soyad')"));
        // SGBA 0 leaves ALI without the permission the import asks for.
        db->execute(QStringLiteral("insert into KULLANICI (KAD, PASS, SGBA) values ('ALI', ?, 0)"),
                    {PasswordHash::hash(QStringLiteral("testtest"))});
        // An entry, an unknown card and an exit: two passes to accept, one line to reject.
        write("00001 05.03.2024 08:00 1 001\n00009 05.03.2024 08:01 1 001\n00001 05.03.2024 17:00 2 001\n");
    }
    void write(const QByteArray& bytes) {
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    int run(const QStringList& args, const QString& user = QStringLiteral("ADMIN")) {
        return runCli(QStringList{"--home", t.home().root(), "--user", user, "import"} + args, {}, &out, kPassword);
    }

    TestHome t;
    // Built from t, so it must stay declared after it: members are initialised in the order of
    // declaration.
    QString file = t.path(QStringLiteral("Transfer/hareket.txt"));
    QString out;
};

TEST_F(ImportCliTest, PrintsTheCountersAndTheRejectedLines) {
    ASSERT_EQ(run({"--profile", "TEST"}), 0) << out.toStdString();
    for (const char* counter : {"Aktarilan Kayit Sayisi: 2", "Tanimsiz Kart Sayisi: 1", "Geçersiz Tarih ve Saat: 0",
                                "Tekrar Eden Kart: 0", "Geçersiz Terminal: 0", "Geçersiz Mazeret Karti: 0"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(counter))) << counter << "\n" << out.toStdString();
    // A rejected line is printed as the line itself, the reason and the offending value, split by
    // " | ".
    EXPECT_TRUE(out.contains(QStringLiteral("00009 05.03.2024 08:01 1 001 | Tanımsız Kart | 00009")))
        << out.toStdString();
    EXPECT_EQ(QFileInfo(file).size(), 0) << "the file is emptied";
    const auto log = ActivityLog::read(t.home(), QStringLiteral("ADMIN"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 2);

    auto db = t.connect();
    // Both passes must land in one row, the first as its entry and the second as its exit.
    auto pair = db->selectOne(QStringLiteral("select GSAAT, CSAAT from GIRCIK where PKNO = '00001'"));
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->text("GSAAT"), QStringLiteral("08:00"));
    EXPECT_EQ(pair->text("CSAAT"), QStringLiteral("17:00"));
}

TEST_F(ImportCliTest, FileAndToleranceCanBeGiven) {
    const QString other = t.path(QStringLiteral("Transfer/diger.txt"));
    QFile f(other);
    f.open(QIODevice::WriteOnly);
    f.write("00001 05.03.2024 08:00 1 001\n00001 05.03.2024 08:04 1 001\n");
    // Closing flushes the two lines to disk before the command reads them.
    f.close();
    // The passes are four minutes apart. With a tolerance of 3 the second is no repeat, so both
    // are counted.
    ASSERT_EQ(run({"--profile", "TEST", "--file", other, "--tolerance", "3"}), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Aktarilan Kayit Sayisi: 2"))) << out.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0) << "the profile's own file is left alone";
}

TEST_F(ImportCliTest, RefusesWhatCannotBeImported) {
    struct Case {
        const char* name;
        QStringList args;
        QString user;
        const char* message;
    } cases[] = {
        {"unknown profile", {"--profile", "YOK"}, "ADMIN", "YOK isimli saat tipi yok"},
        {"missing file", {"--profile", "TEST", "--file", "/yok/dosya.txt"}, "ADMIN", "İsimli dosya bulunamıyor"},
        {"no profile given", {}, "ADMIN", "--profile"},
        {"bad tolerance", {"--profile", "TEST", "--tolerance", "beş"}, "ADMIN", "Geçersiz tolerans"},
        {"no SGBA permission", {"--profile", "TEST"}, "ALI", "Yetki Kısıtlaması"},
    };
    // The cases share one transfer file. A case that got as far as importing would empty it, which
    // the size check after the loop would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(run(c.args, c.user), 0);
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.message))) << out.toStdString();
    }
    EXPECT_GT(QFileInfo(file).size(), 0) << "nothing was imported";
    EXPECT_TRUE(ActivityLog::read(t.home(), QStringLiteral("ADMIN")).empty());
}

TEST_F(ImportCliTest, ARunStoppedByTheDatabaseFails) {
    {
        // The inner block closes this connection before the command opens the database itself.
        auto db = t.connect();
        db->execute(QStringLiteral("create exception IMPORT_REFUSED 'refused'"));
        // The trigger fires on updates only. The entry at 08:00 is inserted as a new row and goes
        // through; the exit at 17:00 has to update that row and is refused, which is why one pass
        // is still counted as accepted.
        db->execute(QStringLiteral(
            "create trigger GIRCIK_REFUSE for GIRCIK before update as begin exception IMPORT_REFUSED; end"));
    }
    EXPECT_NE(run({"--profile", "TEST"}), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("refused"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Aktarilan Kayit Sayisi: 1"))) << out.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0) << "the file is kept for the next run";
}

}  // namespace
