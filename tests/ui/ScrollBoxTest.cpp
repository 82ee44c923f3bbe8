// The box that scrolls a window's content: it lays out like Qt's scroll
// area, makes no scroll bar while none is needed, and scrolls by the wheel
// and to the control the keyboard moves to.
#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <utility>

#include "Harness.h"

namespace test {
namespace {

struct BoxCase {
    const char *name;
    QSize box;  // for content of the calculator's 350x605
};

const BoxCase BoxCases[] = {
    {"DesignedSize", {350, 605}},
    {"Larger", {500, 700}},
    {"OnePixelNarrowerTakesBothBars", {349, 605}},
    {"OnePixelLowerTakesBothBars", {350, 604}},
    {"NarrowWithRoomForTheBar", {300, 700}},
    {"NarrowWithoutRoomForTheBar", {300, 610}},
    {"LowWithRoomForTheBar", {400, 400}},
    {"LowWithoutRoomForTheBar", {355, 400}},
    {"Small", {100, 100}},
};

void PrintTo(const BoxCase &c, std::ostream *out) { *out << c.name; }

class LikeAScrollArea : public ::testing::TestWithParam<BoxCase> {};

QRect In(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// Qt's scroll area, as the layouts had it, is the oracle for the bars, their
// ranges and places, the visible part and the scrolled content.
TEST_P(LikeAScrollArea, ShowsTheSameBarsAndScrollsTheSame)
{
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    auto *areaContent = new QWidget;
    areaContent->resize(350, 605);
    area.setWidget(areaContent);
    ui::ScrollBox box;
    auto *boxContent = new QWidget(&box);
    boxContent->resize(350, 605);
    for (QWidget *widget : {static_cast<QWidget *>(&area), static_cast<QWidget *>(&box)}) {
        widget->resize(GetParam().box);
        widget->show();
    }
    for (int round = 0; round < 4; ++round)  // the area shows and hides its bars by queued calls
        QApplication::processEvents();

    EXPECT_EQ(box.minimumSizeHint(), area.minimumSizeHint());
    EXPECT_EQ(box.visibleSize(), area.viewport()->size());
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SCOPED_TRACE(orientation == Qt::Horizontal ? "horizontal" : "vertical");
        QScrollBar *expected = orientation == Qt::Horizontal ? area.horizontalScrollBar() : area.verticalScrollBar();
        QScrollBar *bar = box.scrollBar(orientation);
        const bool shows = expected->isVisibleTo(&area);
        EXPECT_EQ(bar != nullptr && bar->isVisibleTo(&box), shows);
        if (!shows || bar == nullptr)
            continue;
        EXPECT_EQ(In(bar, &box), In(expected, &area));
        EXPECT_EQ(bar->minimum(), expected->minimum());
        EXPECT_EQ(bar->maximum(), expected->maximum());
        EXPECT_EQ(bar->pageStep(), expected->pageStep());
        EXPECT_EQ(bar->singleStep(), expected->singleStep());
        bar->setValue(bar->maximum());
        expected->setValue(expected->maximum());
    }
    EXPECT_EQ(boxContent->pos(), areaContent->mapTo(&area, QPoint(0, 0)));
}

INSTANTIATE_TEST_SUITE_P(ScrollBox, LikeAScrollArea, ::testing::ValuesIn(BoxCases),
                         [](const ::testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

using ScrollBox = Windows;

TEST_F(ScrollBox, NeitherWindowMakesAScrollBarAtItsDesignedSize)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        auto *box = Control<ui::ScrollBox>(window, "ScrollBox");
        EXPECT_EQ(box->visibleSize(), Control(window, "ClientArea")->size());
        EXPECT_TRUE(window->findChildren<QScrollBar *>().isEmpty());
        // The role Qt gives a scroll area.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::Client);
    }
}

struct WheelCase {
    const char *name;
    QSize window;
    QPoint delta;
    int horizontal, vertical;  // the bars' values after one notch, in wheel lines
};

const WheelCase WheelCases[] = {
    {"DownScrollsTheVerticalBar", {300, 400}, {0, -120}, 0, 1},
    {"SidewaysScrollsTheHorizontalBar", {300, 400}, {-120, 0}, 1, 0},
    {"DownScrollsTheOnlyBar", {200, 700}, {0, -120}, 1, 0},
    {"NothingWithoutBars", {350, 605}, {0, -120}, 0, 0},
};

void PrintTo(const WheelCase &c, std::ostream *out) { *out << c.name; }

class Wheel : public Windows, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(Wheel, OverTheContentScrollsAsAScrollArea)
{
    const WheelCase &c = GetParam();
    auto *box = InForm1<ui::ScrollBox>("ScrollBox");
    Form1->resize(c.window);
    QApplication::processEvents();
    // Over a label, which leaves the wheel to the box.
    QWidget *label = InForm1<QLabel>("Label11");
    const QPointF at(5, 5);
    QWheelEvent wheel(at, label->mapToGlobal(at), QPoint(), c.delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // As QTest sends the mouse: Qt passes a wheel on to the parents only
    // when the user turned it.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(label, &wheel);

    const auto value = [box](Qt::Orientation orientation) {
        const QScrollBar *bar = box->scrollBar(orientation);
        return bar != nullptr ? bar->value() : 0;
    };
    const int line = QApplication::wheelScrollLines() * 20;
    EXPECT_EQ(value(Qt::Horizontal), c.horizontal * line);
    EXPECT_EQ(value(Qt::Vertical), c.vertical * line);
    EXPECT_EQ(InForm1<QWidget>("ClientArea")->pos(), -QPoint(value(Qt::Horizontal), value(Qt::Vertical)));
    if (c.horizontal == 0 && c.vertical == 0)
        EXPECT_TRUE(Form1->findChildren<QScrollBar *>().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ScrollBox, Wheel, ::testing::ValuesIn(WheelCases),
                         [](const ::testing::TestParamInfo<WheelCase> &info) { return std::string(info.param.name); });

// Tab and Shift+Tab in a window that shows a strip of the calculator:
// each control the focus moves to is scrolled into view, with a scroll
// area's margin of 50 pixels where the view has room for it.
TEST_F(ScrollBox, TabScrollsTheFocusedControlIntoView)
{
    auto *box = InForm1<ui::ScrollBox>("ScrollBox");
    auto *content = InForm1<QWidget>("ClientArea");
    Form1->resize(300, 250);
    QApplication::processEvents();
    QScrollBar *vertical = box->scrollBar(Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    const QRect seen(QPoint(0, 0), box->visibleSize());
    QWidget *level = InForm1<QRadioButton>("RadioButton1");
    ASSERT_EQ(QApplication::focusWidget(), level);
    ASSERT_FALSE(seen.contains(In(level, box))) << "the first control starts below the view";

    // Down to the bill field, then from the end of the window back up.
    QWidget *bill = InForm1<ui::LimitedEdit>("EditPDRechnung");
    for (const auto &[key, until] : {std::pair{Qt::Key_Tab, bill}, std::pair{Qt::Key_Backtab, level}}) {
        if (key == Qt::Key_Backtab) {
            vertical->setValue(vertical->maximum());
            ASSERT_FALSE(seen.contains(In(level, box))) << "the level starts above the view";
        }
        for (int step = 0; step < 6 && QApplication::focusWidget() != until; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget *focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(seen.contains(In(focused, box))) << focused->objectName().toStdString();
        }
        ASSERT_EQ(QApplication::focusWidget(), until);
    }
    EXPECT_EQ(vertical->value(), In(level, content).top() - 50);
}

}  // namespace
}  // namespace test
