// What Qt's own accessible interfaces give where the program's stand in for
// them, in a process that never installs the program's: each check fails once
// a Qt version gives what ours add, and that interface of ours can then go for
// that version.
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A screen reader joins the text's attribute runs to read it; a run that
// ends where it starts lost the last character ("40" for "400"). A frame, a
// window or a dialog it takes for a top-level window.
TEST(QtAccessibility, QtStillNeedsOurInterfaces)
{
    QWidget window;
    QLineEdit field(QStringLiteral("abc"), &window);
    QFrame panel(&window);
    int start = -1;
    int end = -1;
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr);
    text->textInterface()->attributes(1, &start, &end);
    EXPECT_FALSE(start == 0 && end == 3) << "Qt " << qVersion() << " reports the field's run itself";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->role(), QAccessible::Border)
        << "Qt " << qVersion() << " gives a plain frame another role";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Client)
        << "Qt " << qVersion() << " gives a plain top-level widget another role";
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
