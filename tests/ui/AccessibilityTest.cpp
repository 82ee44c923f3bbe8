// What a screen reader gets from the windows: names, roles, descriptions,
// press actions that run the click handlers, the fields' texts, and the
// order and kind of the notices about changes.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Harness.h"

namespace test {
namespace {

using Accessibility = Windows;

QAccessibleInterface *Of(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(Accessibility, EveryControlHasAGermanNameAndItsRole)
{
    const struct {
        QWidget *widget;
        QAccessible::Role role;
        const char *name;
        const char *description;
    } controls[] = {
        {InForm1<QRadioButton>("RadioButton1"), QAccessible::RadioButton, "Pflegestufe 1", ""},
        {InForm1<QRadioButton>("RadioButton2"), QAccessible::RadioButton, "Pflegestufe 2", ""},
        {InForm1<QRadioButton>("RadioButton3"), QAccessible::RadioButton, "Pflegestufe 3", ""},
        {InForm1<ui::LimitedEdit>("EditPDRechnung"), QAccessible::EditableText, "Rechnungsbetrag in Euro",
         "Wie hoch ist der Rechnungsbetrag Ihres Pflegedienstes?"},
        {InForm1<ui::LimitedEdit>("EditAusgabe"), QAccessible::EditableText, "Anspruch in Euro",
         "Ihr Anspruch vom Pflegegeld:"},
        {InForm1<ui::Picture>("Image1"), QAccessible::Button, "berechnen", ""},
        {InForm1<ui::Picture>("Image2"), QAccessible::Button, "Informationen zu den Pflegestufen", ""},
        {InForm1<ui::Picture>("Image3"), QAccessible::Graphic, "Quendris Talvento V4", ""},
        {InForm2<ui::ClickLabel>("Label25"), QAccessible::Button, "Fenster schließen", ""},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        QAccessibleInterface *face = Of(c.widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8(c.description));
        const bool pressable = c.role == QAccessible::Button;
        EXPECT_EQ(face->actionInterface() != nullptr
                      && face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  pressable);
    }
}

void Press(QWidget *widget)
{
    Of(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The caller is answered at once; the button is let go, and clicked, a
    // moment later.
    auto *button = qobject_cast<QAbstractButton *>(widget);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isDown()) << "the click must not run within the call";
    EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
}

TEST_F(Accessibility, PressActionsRunTheClickHandlers)
{
    Press(InForm1<ui::Picture>("Image1"));
    const QString expected = CoreResult(calc::CareLevel::One, "0,00");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), expected);
    EXPECT_EQ(expected, QStringLiteral("235")) << "smoke check of the expectation; a tariff change updates it";

    Press(InForm1<ui::Picture>("Image2"));
    EXPECT_TRUE(Form2->isVisible());
    Press(InForm2<ui::ClickLabel>("Label25"));
    EXPECT_FALSE(Form2->isVisible());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));

    InForm1<ui::LimitedEdit>("EditPDRechnung")->setText("abc");
    BoxAnswerer answerer;
    Press(InForm1<ui::Picture>("Image1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.count() > 0; }, 2000));
    EXPECT_EQ(answerer.last().text, "Rechnungsbetrag vom Pflegedienst muss ein Zahlwert sein!");
}

// A screen reader takes a frame, a window or a dialog for a top-level
// window and looks no further up for the window a control belongs to.
TEST_F(Accessibility, PanelsAreGroupingsAndOnlyTheWindowsAreTopLevel)
{
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(Of(window)->role(), QAccessible::Window);
        int panels = 0;
        std::vector<QAccessibleInterface *> below{Of(window)};
        while (!below.empty()) {
            QAccessibleInterface *face = below.back();
            below.pop_back();
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface *child = face->child(i);
                ASSERT_NE(child, nullptr);
                EXPECT_EQ(child->parent()->object(), face->object());
                const QAccessible::Role role = child->role();
                EXPECT_TRUE(role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::Border
                            && role != QAccessible::AlertMessage)
                    << child->object()->objectName().toStdString() << " has role " << role;
                if (child->object()->metaObject() == &QFrame::staticMetaObject) {
                    EXPECT_EQ(role, QAccessible::Grouping) << child->object()->objectName().toStdString();
                    ++panels;
                }
                below.push_back(child);
            }
        }
        EXPECT_EQ(panels, 3);
    }
}

// A screen reader joins the text's attribute runs to read it; a run that
// ends where it starts lost the last character ("40" for "400").
TEST_F(Accessibility, EachFieldsTextIsOneAttributeRun)
{
    for (QLineEdit *field : {static_cast<QLineEdit *>(InForm1<ui::LimitedEdit>("EditPDRechnung")),
                             static_cast<QLineEdit *>(InForm1<ui::LimitedEdit>("EditAusgabe"))})
        for (const char *shown : {"400", "abc", "", "-5,2222222222222E16"}) {
            SCOPED_TRACE(field->objectName().toStdString() + " holding \"" + shown + '"');
            field->setText(QString::fromUtf8(shown));
            QAccessibleTextInterface *text = Of(field)->textInterface();
            ASSERT_NE(text, nullptr);
            const int length = static_cast<int>(field->text().size());
            EXPECT_EQ(text->characterCount(), length);
            EXPECT_EQ(text->text(0, length), field->text());
            for (int offset = 0; offset <= length; ++offset) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                EXPECT_EQ(start, 0) << "at " << offset;
                EXPECT_EQ(end, length) << "at " << offset;
            }
        }
}

// What the field's own interface gave besides the runs: the caret, the
// selection, where each character is drawn, and changes of the text.
TEST_F(Accessibility, FieldsTextInterfaceFollowsTheField)
{
    QLineEdit *field = InForm1<ui::LimitedEdit>("EditAusgabe");
    field->setText("400");
    QAccessibleInterface *face = Of(field);
    QAccessibleTextInterface *text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(face->text(QAccessible::Value), "400");
    EXPECT_TRUE(face->state().editable);

    text->setSelection(0, 1, 3);
    EXPECT_EQ(field->selectedText(), "00");
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(2);
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(text->cursorPosition(), 2);

    const QRect inside(field->mapToGlobal(QPoint(0, 0)), field->size());
    int left = inside.left() - 1;
    for (int offset = 0; offset < 3; ++offset) {
        SCOPED_TRACE(offset);
        const QRect box = text->characterRect(offset);
        EXPECT_FALSE(box.isEmpty());
        EXPECT_TRUE(inside.contains(box))
            << "at " << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height();
        EXPECT_GT(box.left(), left);
        left = box.left();
        EXPECT_EQ(text->offsetAtPoint(QPoint(box.left() + 1, box.center().y())), offset);
    }
    EXPECT_TRUE(text->characterRect(3).isEmpty());

    QAccessibleEditableTextInterface *editable = face->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(3, ",5");
    editable->deleteText(0, 1);
    editable->replaceText(0, 1, "9");
    EXPECT_EQ(field->text(), "90,5");
}

// Text from assistive technology is the user's: held to the seven
// characters and to the field's validator, and undone as typing is.
TEST_F(Accessibility, TextPutInThroughTheInterfaceIsTypedText)
{
    ui::LimitedEdit *bill = InForm1<ui::LimitedEdit>("EditPDRechnung");
    bill->setText("12");
    Of(bill)->setText(QAccessible::Value, "123456789");
    EXPECT_EQ(bill->text(), "1234567");
    Of(bill)->editableTextInterface()->insertText(7, "8");
    EXPECT_EQ(bill->text(), "1234567");
    bill->undo();
    EXPECT_EQ(bill->text(), "12");

    ui::LimitedEdit *result = InForm1<ui::LimitedEdit>("EditAusgabe");
    result->setTextInFull("-5,2222222222222E16");
    Of(result)->editableTextInterface()->insertText(0, "9");
    EXPECT_EQ(result->text(), "-5,2222222222222E16") << "a long result takes nothing more";
    Of(result)->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(result->text(), "5,2222222222222E16") << "but may be shortened";
}

// The notices Qt sends to assistive technology, in order. Only the
// platform's own bridge is replaced, so the events are those the real
// program sends.
class Notices {
public:
    struct Seen {
        QAccessible::Event type;
        QObject *object;
        QAccessible::Role role;
        QString name;
        QString description;
        bool hasValue;
        QString announced;  // an announcement's message
    };

    Notices()
    {
        all().clear();
        previous = QAccessible::installUpdateHandler(&record);
    }
    ~Notices() { QAccessible::installUpdateHandler(previous); }

    static std::vector<Seen> &all()
    {
        static std::vector<Seen> seen;
        return seen;
    }

    // The first notice about object of one of the types, or -1.
    static int first(QObject *object, std::initializer_list<QAccessible::Event> types)
    {
        for (size_t i = 0; i < all().size(); ++i)
            if (all()[i].object == object && std::find(types.begin(), types.end(), all()[i].type) != types.end())
                return static_cast<int>(i);
        return -1;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            announced = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        QAccessibleInterface *face = event->accessibleInterface();
        all().push_back({event->type(), event->object(), face != nullptr ? face->role() : QAccessible::NoRole,
                         face != nullptr ? face->text(QAccessible::Name) : QString(),
                         face != nullptr ? face->text(QAccessible::Description) : QString(),
                         face != nullptr && face->valueInterface() != nullptr, announced});
    }

    QAccessible::UpdateHandler previous = nullptr;
};

// Qt sends its notices only while an accessibility bridge is active, which
// the offscreen platform lacks: notices.sh runs these on an X server with
// the AT-SPI bus.
class AccessibilityNotices : public Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        if (!qEnvironmentVariableIsSet("RECHNER_NOTICES_REQUIRED"))
            GTEST_SKIP() << "no accessibility bridge here; notices.sh runs this";
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            << "no accessibility bridge became active";
    }
};

// The entry handler empties the bill field. Where it did so before Qt told
// of the new focus, the screen reader took the change of text for the
// focus change and kept quiet about the field.
TEST_F(AccessibilityNotices, EnteringTheBillFieldTellsOfTheFocusBeforeTheTextChanges)
{
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "click");
        InForm1<QRadioButton>("RadioButton1")->setFocus(Qt::OtherFocusReason);
        InForm1<ui::LimitedEdit>("EditPDRechnung")->setText("0,00");
        Notices notices;
        if (byTab)
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);
        else
            QTest::mouseClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), InForm1<ui::LimitedEdit>("EditPDRechnung"));
        EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "");
        const int focus = Notices::first(InForm1<ui::LimitedEdit>("EditPDRechnung"), {QAccessible::Focus});
        // Qt's own selection of the whole text on entry by Tab goes out
        // before the focus; a screen reader does not take that for a focus
        // change.
        const int text =
            Notices::first(InForm1<ui::LimitedEdit>("EditPDRechnung"),
                           {QAccessible::TextRemoved, QAccessible::TextUpdated, QAccessible::TextCaretMoved});
        ASSERT_GE(focus, 0);
        ASSERT_GE(text, 0);
        EXPECT_LT(focus, text);
    }
}

// Held back until Qt has told of the focus, the handler still runs before
// any key typed into the field: a key that comes before the program gets
// back to its event loop is not emptied away.
TEST_F(Accessibility, KeysTypedRightAfterTheEntryStay)
{
    InForm1<ui::LimitedEdit>("EditPDRechnung")->setText("0,00");
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), InForm1<ui::LimitedEdit>("EditPDRechnung"));
    QTest::keyClicks(InForm1<ui::LimitedEdit>("EditPDRechnung"), "4");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "4");
    QApplication::processEvents();
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "4");
}

// The focus stays where it is when the result changes, and a screen reader
// speaks changes of the focused control only; the new result is announced
// instead: by Qt's announcement from Qt 6.8, before it by a notification
// that the window shows. Qt's value-change notice,
// sent before, made its bridge warn on every calculation: the field has no
// numeric value.
TEST_F(AccessibilityNotices, NewResultIsAnnouncedWithoutMovingTheFocus)
{
    const struct {
        QRadioButton *level;
        const char *bill;
        const char *result;
    } cases[] = {{InForm1<QRadioButton>("RadioButton2"), "500", "240"},
                 {InForm1<QRadioButton>("RadioButton3"), "100", "654,84"}};
    for (const auto &[level, bill, result] : cases) {
        SCOPED_TRACE(result);
        level->setChecked(true);
        typeBill(bill);
        QWidget *focused = QApplication::focusWidget();
        Notices notices;
        calculate();
        ASSERT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), result);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        int shown = 0;
        for (const Notices::Seen &seen : Notices::all()) {
            EXPECT_FALSE(seen.type == QAccessible::ValueChanged && !seen.hasValue)
                << "value change of " << seen.object->objectName().toStdString() << ", which has no value";
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // Qt's own announcement, from the result field.
            if (seen.type != QAccessible::Announcement)
                continue;
            ++shown;
            EXPECT_EQ(seen.object, InForm1<ui::LimitedEdit>("EditAusgabe"));
            EXPECT_EQ(seen.announced, QStringLiteral("Anspruch in Euro ") + result);
#else
            if (seen.type != QAccessible::ObjectShow)
                continue;
            ++shown;
            EXPECT_EQ(seen.role, QAccessible::Notification);
            EXPECT_EQ(seen.name, "Anspruch in Euro");
            EXPECT_EQ(seen.description, result);
#endif
        }
        EXPECT_EQ(shown, 1);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

    // The notification belongs to the calculator window.
    QAccessibleInterface *window = Of(Form1);
    QAccessibleInterface *last = window->child(window->childCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->role(), QAccessible::Notification);
    EXPECT_EQ(last->parent()->object(), Form1);
    EXPECT_EQ(window->indexOfChild(last), window->childCount() - 1);
    EXPECT_FALSE(last->state().invisible);
#endif
}

}  // namespace
}  // namespace test
