// The keyboard across the definition windows: Enter on a focused button presses it.

#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TCalismaGruplariF.h"
#include "definitions/ui/TCalismaSistemleriF.h"
#include "definitions/ui/TDevcezaF.h"
#include "definitions/ui/TMKartF.h"
#include "definitions/ui/TYuvarlaF.h"
#include "definitions/ui/Tpuanbilgif.h"
#include "definitions/ui/Tsaatayarf.h"
#include "definitions/ui/Ttatilf.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

// The close button is given by its object name, since the windows don't name it alike. The open
// function hides that their constructors differ: TCalismaSistemleriF also takes a page.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Session&)> open;
    const char* closeButton;
};

const WindowCase kWindows[] = {
    {"TCalismaGruplariF", [](Session& s) { return std::make_unique<TCalismaGruplariF>(s); }, "closeButton"},
    {"TMKartF", [](Session& s) { return std::make_unique<TMKartF>(s); }, "closeButton"},
    {"Tsaatayarf", [](Session& s) { return std::make_unique<Tsaatayarf>(s); }, "closeButton"},
    {"TCalismaSistemleriF",
     [](Session& s) { return std::make_unique<TCalismaSistemleriF>(s, TCalismaSistemleriF::Bolumler); }, "closeButton"},
    {"TYuvarlaF", [](Session& s) { return std::make_unique<TYuvarlaF>(s); }, "dxButton2"},
    {"Ttatilf", [](Session& s) { return std::make_unique<Ttatilf>(s); }, "dxButton1"},
    {"TDevcezaF", [](Session& s) { return std::make_unique<TDevcezaF>(s); }, "dxButton1"},
    {"Tpuanbilgif", [](Session& s) { return std::make_unique<Tpuanbilgif>(s); }, "dxButton6"},
};

// GoogleTest finds this by the argument's type and uses it to show the parameter. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class DefinitionKeysTest : public WindowTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Must be called on a shown, active window, because Qt gives the keyboard focus to a widget
    // only there. The assertion leaves only this helper, not the calling test, but still marks the
    // test as failed.
    static void pressEnterOn(QPushButton* b) {
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // The "&Yeni Ekle" of the window's visible page.
    static QPushButton* newButton(QWidget& w) {
        // Button text keeps its "&", so the comparison includes it. Buttons on hidden pages are
        // passed over, and the result is null when the visible page has no such button.
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == QStringLiteral("&Yeni Ekle")) return b;
        return nullptr;
    }
};

TEST_P(DefinitionKeysTest, EnterPressesTheFocusedButton) {
    std::unique_ptr<QDialog> w = GetParam().open(session);
    showActive(*w);
    if (QPushButton* b = newButton(*w)) {
        // The same button starts and cancels an entry, so the caption is noted before the first
        // Enter. The first press must change it and the second must bring it back, which also
        // leaves no open entry behind when the window is closed.
        const QString caption = b->text();
        pressEnterOn(b);
        EXPECT_NE(b->text(), caption);  // entering: "İptal"
        pressEnterOn(b);
        EXPECT_EQ(b->text(), caption);
    }
    auto* close = w->findChild<QPushButton*>(QLatin1String(GetParam().closeButton));
    ASSERT_TRUE(close);
    // Enter must reach the focused close button itself; the window disappearing shows that it was
    // pressed.
    pressEnterOn(close);
    EXPECT_FALSE(w->isVisible());
    // Neither cancelling the entry nor closing may have shown a message.
    EXPECT_TRUE(takeShown().isEmpty());
}

// The window name becomes the test name suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, DefinitionKeysTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
