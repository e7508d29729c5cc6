// The shared pieces of the definition windows.

#include "tests/support/ui/WindowTest.h"

#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/MultiLineBox.h"
#include "app/ui/widgets/TextBox.h"
#include "data/DbError.h"

#include <QComboBox>
#include <QDialog>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TEST(ClockEdit, ReadsPlaceByPlaceOrAsAClockText) {
    struct Case {
        const char* shown;
        // A blank counts as zero in its own place, so "1_:3_" is 10 hours and 30 minutes, 630.
        int places;   // the work-group reading
        // Blanks are dropped before the reading, so "1_:3_" becomes 1:3, which is 63. The two
        // readings agree once the tens places are filled or the blank stands in front of the
        // digit.
        int minutes;  // TimeTextToMinutes
    } cases[] = {
        {"__:__", -1, -1},   {"1_:3_", 630, 63},    {"00:00", 0, 0},       {"0_:_0", 0, 0},
        {"_5:_5", 305, 305}, {"22:00", 1320, 1320}, {"17:30", 1050, 1050}, {"__:30", 30, 30},
    };
    ClockEdit box;
    for (const Case& c : cases) {
        box.setText(QString::fromLatin1(c.shown));
        // Stops the test if the mask has moved or filled a blank, since the readings below would
        // then belong to another text.
        ASSERT_EQ(box.displayText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box.placeMinutes(), c.places) << c.shown;
        EXPECT_EQ(box.minutes(), c.minutes) << c.shown;
        // Blank means that no digit is present; "00:00" and "__:30" are both times.
        EXPECT_EQ(box.isBlank(), c.places < 0) << c.shown;
    }
}

TEST(ClockEdit, ShowsTheTimeOfDay) {
    ClockEdit box;
    struct Case {
        int minutes;
        const char* shown;
    } cases[] = {{480, "08:00"}, {1800, "06:00"}, {1439, "23:59"}, {-1, "__:__"}, {0, "00:00"}};
    for (const Case& c : cases) {
        box.setMinutes(c.minutes);
        EXPECT_EQ(box.displayText(), QString::fromLatin1(c.shown)) << c.minutes;
    }
}

TEST(DurationEdit, FillsEveryHourPlace) {
    // The argument is the number of hour places: three reach 999:59 and two are enough for the
    // hours of a day.
    DurationEdit period(3), daily(2);
    // A new box already shows zeros and reads 0, unlike a clock box, which can be blank.
    EXPECT_EQ(period.displayText(), QStringLiteral("000:00"));
    EXPECT_EQ(period.minutes(), 0);
    struct Case {
        DurationEdit* box;
        int minutes;
        const char* shown;
        // Differs from minutes in the clamped case alone: 60000 is 1000 hours, one more than three
        // places hold, so 999 * 60 + 59 = 59999 is read back.
        int read;
    } cases[] = {
        {&period, 480, "008:00", 480},     {&period, 13500, "225:00", 13500},
        {&period, 60000, "999:59", 59999},  // beyond the places: the largest
        {&daily, 450, "07:30", 450},       {&daily, 0, "00:00", 0},
    };
    for (const Case& c : cases) {
        c.box->setMinutes(c.minutes);
        EXPECT_EQ(c.box->displayText(), QString::fromLatin1(c.shown)) << c.minutes;
        EXPECT_EQ(c.box->minutes(), c.read) << c.minutes;
    }
}

TEST(LookupBox, GivesCodesAndClearsOnItsKeys) {
    LookupBox box;
    box.setItems({{4, QStringLiteral("Montaj")}, {9, QStringLiteral("Boya")}});
    // Filling the list chooses nothing, so a caller has to expect an empty code until an item is
    // picked.
    EXPECT_FALSE(box.currentCode());
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Delete}) {
        // Chosen again in each round, because the key before has cleared it.
        box.selectCode(9);
        EXPECT_EQ(box.currentText(), QStringLiteral("Boya"));
        EXPECT_EQ(box.currentCode(), 9);
        QTest::keyClick(&box, key);
        EXPECT_FALSE(box.currentCode()) << key;
    }
    // A code that is not in the list leaves the box without a choice.
    box.selectCode(77);
    EXPECT_FALSE(box.currentCode());
    // Even a list with a single item is not chosen by itself.
    box.setItems({{1, QStringLiteral("Yeni")}});
    EXPECT_FALSE(box.currentCode());
}

TEST(TextBox, RefusesTheDoubleQuoteKeyOnly) {
    TextBox box(6);
    // Seven letters and two quotes go into six places. The refused quotes use up none of them, so
    // six letters fit and just the "g" is cut off.
    QTest::keyClicks(&box, QStringLiteral("a\"b\"cdefg"));
    EXPECT_EQ(box.text(), QStringLiteral("abcdef"));
    box.clear();
    box.insert(QStringLiteral("x\"y"));  // pasted: kept as it is
    EXPECT_EQ(box.text(), QStringLiteral("x\"y"));

    QComboBox list;
    list.setEditable(true);
    refuseDoubleQuote(&list);
    // Keys can reach an editable combo box through the box itself or through its inner line edit,
    // so the refusal has to hold on both ways.
    for (QWidget* typedInto : {static_cast<QWidget*>(&list), static_cast<QWidget*>(list.lineEdit())}) {
        list.setEditText(QString());
        QTest::keyClicks(typedInto, QStringLiteral("a\"b"));
        EXPECT_EQ(list.currentText(), QStringLiteral("ab"));
    }
}

TEST(AmountEdit, TurkishFormAndBothDecimalSigns) {
    struct Case {
        const char* typed;
        std::optional<double> value;
    } cases[] = {{"0,01", 0.01}, {"1.250,5", 1250.5}, {"2.5", 2.5},
                 {"12", 12.0},   {"", std::nullopt},  {",,", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(AmountEdit::parse(QString::fromLatin1(c.typed)), c.value) << c.typed;
    EXPECT_EQ(AmountEdit::format(1250.5), QStringLiteral("1.250,5"));
    EXPECT_EQ(AmountEdit::format(0.01), QStringLiteral("0,01"));
    // A whole amount is written without a comma or trailing zeros.
    EXPECT_EQ(AmountEdit::format(3), QStringLiteral("3"));
}

TEST(TurkishDates, BoxesAndLists) {
    EXPECT_EQ(turkish::shortDate(QDate(2024, 1, 5)), QStringLiteral("05.01.2024"));
    EXPECT_EQ(turkish::listDate(QDate(2024, 1, 5)), QStringLiteral("05 Oca 2024 Cum"));
    // An invalid date gives an empty text, so a missing date can be passed on without a check.
    EXPECT_EQ(turkish::shortDate(QDate()), QString());
    DateEdit box;
    box.setDate(QDate(2024, 2, 29));
    EXPECT_EQ(box.text(), QStringLiteral("29.02.2024"));
}

// Adds nothing to its base; it gives these tests a shown, active window and the recorded messages,
// which the plain widget tests above do without.
class FormTest : public WindowTest {};

TEST_F(FormTest, EnterMovesOnInsteadOfPressingTheDefaultButton) {
    QDialog window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("Tamam"), &window);
    // In a QDialog, Enter in a line edit would normally press the default button, which is what
    // the installed handler has to prevent.
    button->setDefault(true);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    installEnterMovesOn(&window);
    // Created after the handler was installed, so it shows that later children are covered too.
    auto* late = new QLineEdit(&window);  // added afterwards
    layout->addWidget(late);
    showActive(window);

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    // The Enter key of the number pad is a different key code from Return and has to move the
    // focus as well.
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(button->hasFocus());
    // Reaching the button by Enter must not press it in the same stroke.
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(button, Qt::Key_Return);  // a focused button is pressed
    EXPECT_EQ(pressed, 1);
    late->setFocus();
    QTest::keyClick(late, Qt::Key_Return);
    // Where the focus goes from the last widget is left open; it just has to leave.
    EXPECT_FALSE(late->hasFocus());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormTest, WriteShowsTheRefusalOrTheDatabaseMessage) {
    // The shape that form::write works with here: title and text make up the message, and field
    // tells the caller's function which widget gets the focus.
    struct Refused {
        QString title, text;
        int field;
    };
    QWidget window;
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    showActive(window);
    auto focusOf = [&](int field) -> QWidget* { return field == 2 ? b : a; };

    // The action gives back a refusal or an empty optional, and write returns true for the empty
    // one. The last argument is either a function from field to widget, as here, or one fixed
    // widget, as in the calls below.
    EXPECT_FALSE(form::write(
        &window,
        [] {
            return std::optional<Refused>(Refused{"Başlık", "Metin", 2});
        },
        focusOf));
    EXPECT_TRUE(b->hasFocus());
    // The exception is caught inside write and shown under the common database title, so callers
    // see a plain false for both kinds of failure.
    EXPECT_FALSE(form::write(
        &window, []() -> std::optional<Refused> { throw db::DbError(QStringLiteral("kilitli")); }, a));
    EXPECT_TRUE(form::write(
        &window, [] { return std::optional<Refused>(); }, a));
    // Three calls but two messages, since a successful write says nothing.
    ASSERT_EQ(desktop.shown.size(), 2u);
    EXPECT_EQ(desktop.shown[0].icon, Desktop::Icon::Error);
    EXPECT_EQ(takeShown(), (QStringList{QStringLiteral("Başlık | Metin"), form::databaseErrorTitle() + " | kilitli"}));

    desktop.answers = {true};
    EXPECT_TRUE(form::confirm(&window, QStringLiteral("Silinsin mi ?")));
    // Index 0 is the question because takeShown above has emptied the list.
    EXPECT_TRUE(desktop.shown[0].question);
    EXPECT_EQ(desktop.shown[0].preferred, Desktop::Default::No) << "Enter answers Hayır before a delete";
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | Silinsin mi ?")});
}

TEST_F(FormTest, DefinitionActionsWithAndWithoutANewButton) {
    QWidget window;
    auto* grid = new QWidget(&window);
    DefinitionActions::Options keep;
    // With this off, delete and change stay enabled during an entry, giving "+++++" below; the row
    // buttons would otherwise be off until the entry ends.
    keep.rowButtonsOffWhileEntering = false;
    keep.cancelCaption = QStringLiteral("İ&ptal");
    DefinitionActions actions(&window, keep);
    // These widgets are disabled while entering, so the user cannot move to another record in the
    // middle of an entry.
    actions.setBrowsers({grid});
    int entered = 0, cancelled = 0;
    QObject::connect(&actions, &DefinitionActions::entering, [&] { ++entered; });
    QObject::connect(&actions, &DefinitionActions::cancelled, [&] { ++cancelled; });
    auto row = [&] {
        return states({actions.deleteAllButton(), actions.deleteButton(), actions.changeButton(), actions.newButton(),
                       actions.saveButton()});
    };
    // The flag tells whether there is a record to work on; with false, as in the last part of this
    // test, the delete button is off.
    actions.browse(true);
    EXPECT_EQ(row(), QStringLiteral("++++-"));
    actions.newButton()->click();
    EXPECT_EQ(row(), QStringLiteral("+++++"));
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(actions.isEntering());
    EXPECT_EQ(actions.newButton()->text(), QStringLiteral("İ&ptal"));
    // The same button ends the entry, so the first click counts as entered and this one as
    // cancelled.
    actions.newButton()->click();
    EXPECT_EQ(row(), QStringLiteral("++++-"));
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(cancelled, 1);

    DefinitionActions noNew(&window, {DefinitionActions::Save | DefinitionActions::Delete});
    // A button that was not asked for does not exist, so code working with such a set has to
    // expect a null pointer here.
    EXPECT_EQ(noNew.newButton(), nullptr);
    EXPECT_EQ(noNew.changeButton(), nullptr);
    noNew.browse(false);
    // Without a New button there is no entry to wait for, so save is enabled from the start.
    EXPECT_TRUE(noNew.saveButton()->isEnabled());
    EXPECT_FALSE(noNew.deleteButton()->isEnabled());
}

}  // namespace

namespace {

TEST(MultiLineBox, RefusesWhatPassesTheLimitAndLeavesTheCursor) {
    MultiLineBox box(10);
    box.show();
    // Exactly ten characters, so the box is full for the steps that follow.
    QTest::keyClicks(&box, QStringLiteral("Adres 1234"));
    ASSERT_EQ(box.toPlainText(), QStringLiteral("Adres 1234"));
    // Full: a key in the middle changes nothing, not even where the cursor is.
    QTextCursor c = box.textCursor();
    c.setPosition(3);
    // textCursor returns a copy, so moving it has no effect on the box until it is set again.
    box.setTextCursor(c);
    QTest::keyClicks(&box, QStringLiteral("xy"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Adres 1234"));
    EXPECT_EQ(box.textCursor().position(), 3);
    // Over a selection a key replaces it; deleting still works when full.
    c.setPosition(6);
    // Keeping the anchor at 6 selects the four digits "1234".
    c.setPosition(10, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
    // The 5 replaces the selection and leaves seven characters, then 6, 7 and 8 fill the box to
    // ten, and the 9 is refused.
    QTest::keyClicks(&box, QStringLiteral("56789"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Adres 5678"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Adres 567"));
    // A paste keeps what fits, at the cursor.
    c.setPosition(0);
    box.setTextCursor(c);
    QMimeData pasted;
    pasted.setText(QStringLiteral("Yeni Mahalle"));
    // Nine characters are present, so a single one of the pasted text fits. It goes in at position
    // 0 and the cursor ends up behind it.
    box.insertFromMimeData(&pasted);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("YAdres 567"));
    EXPECT_EQ(box.textCursor().position(), 1);
}

}  // namespace

namespace {

TEST(DateEdit, TakesATypedDateWholeWhereverTheCursorIs) {
    DateEdit box;
    box.show();
    box.activateWindow();
    box.setFocus();
    // The inner line edit is needed to read the shown text and to place clicks at a given
    // character.
    auto* line = box.findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    // Turns a character position into a pixel by the width of the text before it, plus a little
    // for the margin. A difference of one position is accepted, because a click goes to the
    // nearest gap between characters. ASSERT can be used here because the lambda returns nothing;
    // it leaves the lambda and not the test.
    auto clickAt = [&](int position) {
        const int x = line->fontMetrics().horizontalAdvance(line->text().left(position)) + 3;
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
        ASSERT_NEAR(line->cursorPosition(), position, 1);
    };
    struct Case {
        const char* what;
        // Puts the cursor or selection where the case wants it. In "20.12.2026" position 8 lies in
        // the year and position 4 in the month.
        std::function<void()> before;
    } cases[] = {
        {"click, Ctrl+A",
         [&] {
             QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() / 2, line->height() / 2));
             QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
         }},
        {"click in the year", [&] { clickAt(8); }},
        {"click in the month", [&] { clickAt(4); }},
        {"End", [&] { QTest::keyClick(&box, Qt::Key_End); }},
    };
    for (const Case& c : cases) {
        // With separators, as eight bare digits, and without leading zeros; all three mean the
        // same day.
        for (const char* typed : {"01.03.2024", "01032024", "1.3.2024"}) {
            // Day, month and year all differ from the typed date, so a part that was not replaced
            // would show up in the result.
            box.setDate(QDate(2026, 12, 20));
            c.before();
            QTest::keyClicks(&box, QString::fromLatin1(typed));
            EXPECT_EQ(box.date(), QDate(2024, 3, 1)) << c.what << " " << typed;
            EXPECT_EQ(line->text(), QStringLiteral("01.03.2024")) << c.what << " " << typed;
        }
    }
    // Keys that are no digits still step the parts as before.
    box.setDate(QDate(2026, 12, 20));
    // Position 0 puts the cursor in the day, so the Up key below raises 20 to 21 and leaves month
    // and year alone.
    line->setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.date(), QDate(2026, 12, 21));
}

}  // namespace
