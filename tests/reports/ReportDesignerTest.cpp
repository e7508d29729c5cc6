/*
 * Drives the template designer window through its widgets against a real template file in a
 * temporary folder. The fixture writes the file and binds two staff rows before each test; a test
 * then replaces the editor's text, refreshes or clicks, and looks at the preview, the message
 * label and the bytes on disk. ScriptedDesktop stands between the window and the user: it records
 * messages and opened files and supplies the answers to questions.
 */
#include "ReportFixtures.h"
#include "reports/Template.h"
#include "reports/ui/PageView.h"
#include "reports/ui/ReportDesigner.h"
#include "support/ui/ScriptedDesktop.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace report;

namespace {

const QByteArray kTemplate =
    "<report dataset=\"Liste\">\n<detail height=\"20\">\n"
    "<label width=\"100\">Kart</label>\n<field x=\"100\" expression=\"PKNO\"/>\n"
    "</detail>\n</report>\n";

// Replaces the editor's text as typing would (setPlainText would mark it unchanged).
void type(QPlainTextEdit* editor, const QString& text) {
    editor->selectAll();
    editor->insertPlainText(text);
}

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.filePath(QStringLiteral("Liste.frf"));
        QFile f(file);
        // A fatal failure in SetUp keeps the test body from running without its template.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTemplate);
        f.close();
        data.bind(QStringLiteral("Liste"), fixture::staff(2, {QStringLiteral("A")}));
    }
    QByteArray onDisk() const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A question with no answer queued counts as No; a test pushes true just before the action
    // that should be confirmed.
    ScriptedDesktop desk;
    QTemporaryDir dir;
    QString file;
    DataSets data;
};

TEST_F(DesignerTest, ShowsTheTemplateAndItsPages) {
    ReportDesigner d(file, data);
    ASSERT_TRUE(d.loaded());
    EXPECT_EQ(d.editor->toPlainText().toUtf8(), kTemplate);
    EXPECT_FALSE(d.modified());
    // The detail band prints once per row, its controls in the order they were added.
    EXPECT_EQ(d.pageView->report().texts(0), (QStringList{QStringLiteral("Kart"), QStringLiteral("00001"),
                                                          QStringLiteral("Kart"), QStringLiteral("00002")}));
}

TEST_F(DesignerTest, TheViewFollowsTheTextAndFaultsNameTheLine) {
    ReportDesigner d(file, data);
    type(d.editor, QString::fromUtf8(kTemplate).replace(QStringLiteral(">Kart<"), QStringLiteral(">No<")));
    d.refreshPreview();
    EXPECT_TRUE(d.messageLabel->text().isEmpty());
    EXPECT_EQ(d.pageView->report().texts(0).front(), QStringLiteral("No"));

    // The refresh also comes by itself shortly after typing.
    type(d.editor, QString::fromUtf8(kTemplate).replace(QStringLiteral(">Kart<"), QStringLiteral(">Sicil<")));
    // qWaitFor runs the event loop, which a delayed refresh needs, and returns as soon as the text
    // appears or after 3000 ms.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return d.pageView->report().texts(0).front() == QStringLiteral("Sicil"); }, 3000));

    type(d.editor, QString::fromUtf8(kTemplate).replace(QStringLiteral("PKNO"), QStringLiteral("PKNO +")));
    d.refreshPreview();
    // "PKNO +" has six characters, so the missing operand is reported at position 7, just past the
    // end.
    EXPECT_EQ(d.messageLabel->text(), file + QStringLiteral(", satır 4: ifade hatası (7. karakter): ifade eksik"));
    EXPECT_EQ(d.pageView->report().texts(0).front(), QStringLiteral("Sicil"));  // the last good pages stay
}

TEST_F(DesignerTest, SavesTheText) {
    ReportDesigner d(file, data);
    const QString edited =
        QString::fromUtf8(kTemplate).replace(QStringLiteral("height=\"20\""), QStringLiteral("height=\"30\""));
    type(d.editor, edited);
    EXPECT_TRUE(d.modified());
    d.saveButton->click();
    EXPECT_TRUE(d.saved());
    EXPECT_FALSE(d.modified());
    EXPECT_EQ(onDisk(), edited.toUtf8());
    EXPECT_TRUE(desk.shown.empty());
    // Loading from the path proves that the saved bytes are a usable template, not just equal
    // text.
    EXPECT_EQ(loadTemplate(file).detail.height, 30);
}

TEST_F(DesignerTest, AFaultyTemplateIsSavedOnlyWhenTheUserSaysSo) {
    ReportDesigner d(file, data);
    // The misspelt element makes the text invalid as a template, though it is well-formed XML.
    type(d.editor, QStringLiteral("<report><detial/></report>"));
    d.saveButton->click();  // answered No
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_TRUE(desk.shown[0].question);
    // Declining must leave the old file whole, so the question has to come before the file is
    // opened for writing.
    EXPECT_EQ(onDisk(), kTemplate);
    desk.answers.push_back(true);
    d.saveButton->click();
    EXPECT_EQ(onDisk(), QByteArray("<report><detial/></report>"));
}

TEST_F(DesignerTest, UnsavedEditsAreNotLostWithoutAsking) {
    ReportDesigner d(file, data);
    // A window that was never shown would make the visibility checks below meaningless.
    d.show();
    type(d.editor, QStringLiteral("<report/>"));
    d.closeButton->click();  // answered No: stays open
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.shown[0].title, QStringLiteral("Uyarı"));
    EXPECT_EQ(desk.shown[0].text,
              QStringLiteral("Şablonda kaydedilmemiş değişiklikler var. Değişiklikler kaydedilmeden kapatılsın mı ?"));
    EXPECT_TRUE(d.isVisible());
    d.close();  // the window's own close asks as well
    EXPECT_EQ(desk.shown.size(), size_t(2));
    EXPECT_TRUE(d.isVisible());
    desk.answers.push_back(true);
    d.closeButton->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(onDisk(), kTemplate);

    ReportDesigner clean(file, data);
    clean.show();
    clean.closeButton->click();  // nothing changed: no question
    EXPECT_FALSE(clean.isVisible());
    // Still the three questions asked by the first window: two declined, one accepted.
    EXPECT_EQ(desk.shown.size(), size_t(3));
}

TEST_F(DesignerTest, F1OpensTheTemplateGuideBesideTheTemplates) {
    ReportDesigner d(file, data);
    d.helpKey();  // no guide here
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastText(), dir.filePath(QStringLiteral("README")) +
                                   QStringLiteral(": Rapor şablonlarının yardım dosyası açılamadı."));
    QFile guide(dir.filePath(QStringLiteral("README")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    // An empty file is enough, because only its path is handed to the desktop.
    guide.close();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The key goes to the editor, so this also checks that the editor does not keep F1 for itself.
    QTest::keyClick(d.editor, Qt::Key_F1);
    // A single entry shows that the failed attempt above opened nothing.
    EXPECT_EQ(desk.opened, std::vector<QString>{dir.filePath(QStringLiteral("README"))});
}

TEST_F(DesignerTest, AnUnreadableTemplateIsReported) {
    ReportDesigner d(dir.filePath(QStringLiteral("yok.frf")), data);
    // A failed load does not throw from the constructor; callers have to ask loaded().
    EXPECT_FALSE(d.loaded());
    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_EQ(desk.lastTitle(), QStringLiteral("Dosya Hatası"));
}

}  // namespace
