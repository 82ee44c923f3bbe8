// Every way text and clicks get into the calculator window: the menu, the
// clipboard, drops, undo, the radio controls' whole area and the arrow keys
// with modifiers.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <memory>

#include "Harness.h"

namespace test {
namespace {

using InputPaths = Windows;

// Opens the field's context menu as a right click does and clicks its
// paste entry, found by name or shortcut: its text is translated.
void PasteFromMenu(QLineEdit *edit)
{
    const QPoint at(5, 5);
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &open);
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    // Qt names the entry, or writes its shortcut after a tab.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == "edit-paste" || action->text().endsWith(u'\t' + shortcut))
            paste = action;
    }
    ASSERT_NE(paste, nullptr) << "no paste entry";
    ASSERT_TRUE(paste->isEnabled());
    // Chosen with the keyboard: on Qt 6.8's offscreen platform a click that
    // QTest makes up closes the menu of any line edit, Qt's own too, without
    // triggering the entry.
    menu->setActiveAction(paste);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(menu == nullptr || !menu->isVisible());
}

void DropText(QLineEdit *edit, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

// The ways a user puts text from elsewhere into a field.
struct Path {
    const char *name;
    void (*put)(QLineEdit *edit, const QString &text);
};

const Path paths[] = {
    {"keyboard paste",
     [](QLineEdit *edit, const QString &text) {
         QApplication::clipboard()->setText(text);
         QTest::keySequence(edit, QKeySequence::Paste);
     }},
    {"menu paste",
     [](QLineEdit *edit, const QString &text) {
         QApplication::clipboard()->setText(text);
         PasteFromMenu(edit);
     }},
    {"middle-click paste",
     [](QLineEdit *edit, const QString &text) {
         QApplication::clipboard()->setText(text, QClipboard::Selection);
         QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(5, 5));
     }},
    {"drop", DropText},
};

bool Supported(const Path &path)
{
    return std::string_view(path.name) != "middle-click paste" || QApplication::clipboard()->supportsSelection();
}

// The field finds the paste entry of Qt's menu by Qt's name for it, and on
// Qt 6.4, which names none, by its label. This tells when the label can go.
TEST(QtLineEditMenu, NamesItsPasteEntryFromQt68On)
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"), Qt::FindDirectChildrenOnly);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_NE(paste, nullptr);
#else
    EXPECT_EQ(paste, nullptr) << "this Qt names the entry: LimitedEdit's search by label can go";
#endif
}

TEST_F(InputPaths, EveryPathIsCutToSevenCharacters)
{
    for (const Path &path : paths) {
        if (!Supported(path))
            continue;
        SCOPED_TRACE(path.name);
        typeBill("");
        path.put(InForm1<ui::LimitedEdit>("EditPDRechnung"), "abcdefghijkl");
        EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "abcdefg");
        // Into a field that holds some text already, only what fits.
        typeBill("12");
        path.put(InForm1<ui::LimitedEdit>("EditPDRechnung"), "3456789");
        EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text().size(), 7)
            << InForm1<ui::LimitedEdit>("EditPDRechnung")->text().toStdString();
    }
}

TEST_F(InputPaths, OnlyTheProgramsOwnTextIsTakenInFull)
{
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("abcdefghijkl");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "abcdefg") << "any other setter is held to the limit";
    InForm1<ui::LimitedEdit>("EditAusgabe")->setTextInFull("-5,2222222222222E16");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E16");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->cursorPosition(), 0);
}

struct LineCase {
    const char *name;
    const char *pasted;
    const char *kept;
};

void PrintTo(const LineCase &c, std::ostream *out)
{
    *out << c.name;
}

class PastedLines : public Windows, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PastedLines, EndAtTheFirstLineBreak)
{
    const LineCase &c = GetParam();
    for (const Path &path : paths) {
        if (!Supported(path))
            continue;
        SCOPED_TRACE(path.name);
        typeBill("");
        path.put(InForm1<ui::LimitedEdit>("EditPDRechnung"), QString::fromUtf8(c.pasted));
        EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), QString::fromUtf8(c.kept));
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PastedLines,
                         ::testing::Values(LineCase{"SpreadsheetCell", "99,5\n", "99,5"},
                                           LineCase{"WindowsLineEnd", "12\r\n34", "12"},
                                           LineCase{"OldMacLineEnd", "7\r8", "7"}, LineCase{"LeadingBreak", "\n5", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(InputPaths, ALongResultShowsFromItsStart)
{
    typeBill("1E17");
    calculate();
    ASSERT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E16");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->cursorPosition(), 0);
    // The field scrolls its text to keep the caret in view when painted:
    // with the caret at the left edge, the minus sign shows.
    InForm1<ui::LimitedEdit>("EditAusgabe")->repaint();
    EXPECT_LT(InForm1<ui::LimitedEdit>("EditAusgabe")->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
              10);
}

TEST_F(InputPaths, UndoWorksAcrossTheLimit)
{
    typeBill("1234567");
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), '8');
    ASSERT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "1234567");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Undo);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "") << "back to the field as entered";
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Redo);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "1234567");

    // A paste cut to what fits, and one cut at a line break.
    typeBill("12");
    QApplication::clipboard()->setText("3456789");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Paste);
    ASSERT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "1234567");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Undo);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "12");

    QApplication::clipboard()->setText("5\n");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Paste);
    ASSERT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "125");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Undo);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "12");
}

// The pasted text that comes before the line break goes in at the caret,
// also when it starts as the field's own text does.
// From the keyboard and from the field's menu alike.
TEST_F(InputPaths, ALineBreakPastedBeforeTheTextKeepsWhatPrecedesIt)
{
    auto *bill = InForm1<ui::LimitedEdit>("EditPDRechnung");
    for (const Path &path : paths) {
        if (std::string_view(path.name) != "keyboard paste" && std::string_view(path.name) != "menu paste")
            continue;
        SCOPED_TRACE(path.name);
        typeBill("12");
        QTest::keyClick(bill, Qt::Key_Home);
        path.put(bill, "1\n9");
        EXPECT_EQ(bill->text(), "112");
        EXPECT_EQ(bill->cursorPosition(), 1);
    }
}

TEST_F(InputPaths, UndoBringsBackWhatWasDeletedFromALongResult)
{
    typeBill("1E17");
    calculate();
    QTest::mouseClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::LeftButton);
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::Key_End);
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::Key_Backspace);
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::Key_Backspace);
    ASSERT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditAusgabe"), QKeySequence::Undo);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E16");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditAusgabe"), QKeySequence::Redo);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E");
    // Still no typing into it.
    QTest::keyClicks(InForm1<ui::LimitedEdit>("EditAusgabe"), "12");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E");
    // Replaced by the user, the limit is seven characters again.
    InForm1<ui::LimitedEdit>("EditAusgabe")->selectAll();
    QApplication::clipboard()->setText("abcdefghijkl");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditAusgabe"), QKeySequence::Paste);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "abcdefg");
}

// Alt and a key is a command, as in the desktop's other programs: it types
// nothing. AltGr, a modifier of its own, types what it types.
TEST_F(InputPaths, AKeyWithAltTypesNothingAndAltGrTypes)
{
    auto *bill = InForm1<ui::LimitedEdit>("EditPDRechnung");
    typeBill("100");
    QTest::keyClick(bill, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(bill, Qt::Key_1, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(bill->text(), "100");
    QTest::keyClick(bill, Qt::Key_Backspace);
    EXPECT_EQ(bill->text(), "10") << "the field still takes keys";
    for (const char *typed : {"\u20AC", "@"})
        QTest::sendKeyEvent(QTest::KeyAction::Click, bill, Qt::Key_unknown, QString::fromUtf8(typed),
                            Qt::GroupSwitchModifier);
    EXPECT_EQ(bill->text(), QString::fromUtf8("10\u20AC@"));
}

TEST_F(InputPaths, AClickAnywhereInARadioControlSelectsAndFocusesIt)
{
    // The control is 17 x 17; its circle is smaller.
    const QPoint points[] = {{0, 0}, {16, 0}, {0, 16}, {16, 16}, {8, 0}, {16, 8}, {8, 16}, {0, 8}};
    for (QRadioButton *button : {InForm1<QRadioButton>("RadioButton2"), InForm1<QRadioButton>("RadioButton3")}) {
        for (const QPoint &at : points) {
            SCOPED_TRACE(button->objectName().toStdString() + " at " + std::to_string(at.x()) + ","
                         + std::to_string(at.y()));
            QTest::mouseClick(InForm1<QRadioButton>("RadioButton1"), Qt::LeftButton);
            ASSERT_TRUE(InForm1<QRadioButton>("RadioButton1")->isChecked());
            QTest::mouseClick(button, Qt::LeftButton, {}, at);
            EXPECT_TRUE(button->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), button);
        }
    }
    // A press inside and a release outside selects nothing, as on the circle.
    QTest::mouseClick(InForm1<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QTest::mousePress(InForm1<QRadioButton>("RadioButton2"), Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseRelease(InForm1<QRadioButton>("RadioButton2"), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(InForm1<QRadioButton>("RadioButton1")->isChecked());
}

TEST_F(InputPaths, ArrowKeysWithShiftOrCtrlCycleLikeThePlainOnes)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *to;  // a QRadioButton of the window
    };
    const Step steps[] = {
        {Qt::Key_Down, Qt::ShiftModifier, "RadioButton2"},
        {Qt::Key_Down, Qt::ControlModifier, "RadioButton3"},
        {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, "RadioButton1"},
        {Qt::Key_Up, Qt::ControlModifier, "RadioButton3"},
        {Qt::Key_Left, Qt::ShiftModifier, "RadioButton2"},
        {Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier, "RadioButton1"},
    };
    for (const Step &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        QRadioButton *expected = InForm1<QRadioButton>(step.to);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        EXPECT_TRUE(expected->isChecked()) << expected->objectName().toStdString();
    }
}

// A click into the calculator while another window is active. A window
// manager activates the window before Qt sees the press; without one Qt
// activates it after the press has moved the focus. Either way a click into
// the other field is an entry, and the field that held the focus gets it
// back without one.
TEST_F(InputPaths, AClickIntoTheInactiveCalculatorEntersTheFieldInEitherOrder)
{
    const struct {
        const char *name;
        bool activatedFirst;
        const char *clicked;
        const char *bill;  // after the click
    } cases[] = {
        {"result field, activated after the press", false, "EditAusgabe", ""},
        {"result field, activated before the press", true, "EditAusgabe", ""},
        {"bill field that held the focus, activated after the press", false, "EditPDRechnung", "500"},
        {"bill field that held the focus, activated before the press", true, "EditPDRechnung", "500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeBill("500");
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        auto *field = InForm1<ui::LimitedEdit>(c.clicked);
        if (c.activatedFirst) {
            Form1->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        }
        QTest::mouseClick(field, Qt::LeftButton);
        if (!c.activatedFirst) {
            Form1->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), c.bill);
    }
}

}  // namespace
}  // namespace test
