// The tests find controls by the object names of the layouts: a renamed or
// retyped control must stop them with its name, not with a null pointer.
#include "Harness.h"

namespace test {
namespace {

using ControlLookup = Windows;

TEST_F(ControlLookup, FindsEachWindowsOwnControl)
{
    // Both windows have a Label1 and a ScrollBox; each finds its own.
    EXPECT_EQ(InForm1<QLabel>("Label1")->window(), Form1);
    EXPECT_EQ(InForm2<QLabel>("Label1")->window(), Form2);
    EXPECT_NE(InForm1<QScrollArea>("ScrollBox"), InForm2<QScrollArea>("ScrollBox"));
}

TEST_F(ControlLookup, MissingOrRetypedControlStopsWithItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(InForm1<QLabel>("Label99"), "TForm1's control \"Label99\" is missing");
    EXPECT_DEATH(InForm1<QLabel>("EditPDRechnung"), "\"EditPDRechnung\" is a ui::LimitedEdit, not a QLabel");
    EXPECT_DEATH(InForm2<QRadioButton>("Label25"), "TForm2's control \"Label25\" is a ui::ClickLabel");
}

}  // namespace
}  // namespace test
