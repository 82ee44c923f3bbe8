// What a screen reader gets from the windows: names, roles, descriptions,
// and press actions that run the click handlers.
#include <QAccessible>
#include <QApplication>
#include <QTest>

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
        EXPECT_EQ(face->actionInterface() != nullptr && face->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::pressAction()),
                  pressable);
    }
}

void Press(QWidget *widget)
{
    Of(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action is queued so that the caller is answered at once.
    QApplication::processEvents();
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

// The announcement of a new result needs a platform with an accessibility
// bridge, which the offscreen platform lacks: the AT-SPI check on a real X
// server listens for it.

}  // namespace
}  // namespace test
