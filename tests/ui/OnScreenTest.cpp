// Where the windows open on the screens the tests run on (the offscreen
// platform's screens that tests/ui/CMakeLists.txt configures, at the scale
// of QT_SCALE_FACTOR): frame and all on the screen's available area, at the
// designed place and size where that fits there, and as large as the area,
// scrolling, where the window is larger.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "Harness.h"
#include "ui/desktop/WindowGeometry.h"

namespace test {
namespace {

TEST(FittedInto, MovesInWhereTheFrameSticksOutAndCutsItToTheArea)
{
    const QRect area(100, 50, 800, 600);  // right edge 899, bottom 649
    const struct {
        const char *what;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"inside", {300, 200, 400, 300}, {300, 200, 400, 300}},
        {"touching every edge", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"out at the right", {700, 200, 400, 300}, {500, 200, 400, 300}},
        {"out at the bottom", {300, 500, 400, 300}, {300, 350, 400, 300}},
        {"out at the left and top", {20, -40, 400, 300}, {100, 50, 400, 300}},
        {"out at the right and bottom", {880, 640, 400, 300}, {500, 350, 400, 300}},
        {"taller than the area", {300, 200, 400, 900}, {300, 50, 400, 600}},
        {"wider than the area, out at the bottom", {300, 500, 1000, 300}, {100, 350, 800, 300}},
        {"larger every way", {-10, -10, 2000, 2000}, {100, 50, 800, 600}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::FittedInto(c.frame, area), c.fitted) << c.what;
    // The examples of the header comment.
    EXPECT_EQ(ui::FittedInto({170, 166, 352, 630}, {0, 0, 1280, 1024}), QRect(170, 166, 352, 630));
    EXPECT_EQ(ui::FittedInto({738, 172, 403, 536}, {0, 0, 853, 533}), QRect(450, 0, 403, 533));
}

struct Designed {
    const char *name;
    QWidget *(*window)();
    QPoint corner;  // of the frame
    QSize client;
};

const Designed Designs[] = {
    {"calculator", [] { return static_cast<QWidget *>(Form1); }, {170, 166}, {350, 605}},
    {"information", [] { return static_cast<QWidget *>(Form2); }, {738, 172}, {401, 520}},
};

// How far from the area's edges a window larger than the area may stay.
// At a scale of 1 every pixel is whole and the window takes the area to the
// pixel; at other scales Qt rounds the area, the frame and the window to
// whole layout pixels, and the window keeps a few clear of the edges.
int Slack(const QWidget *window)
{
    return window->screen()->devicePixelRatio() == 1 ? 0 : 8;
}

// The windows placed and shown, as far as the platform has gone.
void Settle()
{
    QCoreApplication::processEvents();
}

class OnScreen : public Windows {
protected:
    void showBoth()
    {
        clickPicture(InForm1<ui::Picture>("Image2"));
        ASSERT_TRUE(Form2->isVisible());
        Settle();
    }
};

// One window against its design on the area of its screen.
void ExpectPlacedOnItsScreen(const Designed &d)
{
    SCOPED_TRACE(d.name);
    QWidget *window = d.window();
    const QRect area = window->screen()->availableGeometry();
    const QRect seen = window->frameGeometry();
    auto *box = Control<QScrollArea>(window, "ScrollBox");
    // Cut to the area's height, it is wider by the vertical scroll bar.
    const bool cutDown = window->height() < d.client.height();
    const QSize client = d.client + QSize(cutDown ? box->verticalScrollBar()->sizeHint().width() : 0, 0);
    const QRect designed(d.corner, client.grownBy(window->windowHandle()->frameMargins()));
    const int slack = Slack(window);
    EXPECT_TRUE(area.contains(seen)) << "frame " << testing::PrintToString(seen) << " on the area "
                                     << testing::PrintToString(area);
    const struct {
        const char *axis;
        int designedStart, designedLength, areaStart, areaLength;
        int seenStart, seenLength, client, designedClient;
        const QScrollBar *bar;
    } axes[] = {
        {"across", designed.x(), designed.width(), area.x(), area.width(), seen.x(), seen.width(), window->width(),
         client.width(), box->horizontalScrollBar()},
        {"down", designed.y(), designed.height(), area.y(), area.height(), seen.y(), seen.height(), window->height(),
         d.client.height(), box->verticalScrollBar()},
    };
    for (const auto &a : axes) {
        SCOPED_TRACE(a.axis);
        if (a.designedLength <= a.areaLength - 2 * slack) {
            EXPECT_EQ(a.client, a.designedClient) << "fits: the designed size";
            // Where the design lies on the area, the window opens there.
            if (a.designedStart >= a.areaStart + slack
                && a.designedStart + a.designedLength <= a.areaStart + a.areaLength - slack)
                EXPECT_EQ(a.seenStart, a.designedStart) << "lies on the area: the designed place";
        } else if (a.designedLength > a.areaLength) {
            EXPECT_GE(a.seenLength, a.areaLength - 2 * slack) << "larger than the area: as large as it";
            EXPECT_LT(a.client, a.designedClient);
            EXPECT_TRUE(a.bar->isVisible()) << "smaller than its content: it scrolls";
        }
    }
    if (window->size() == d.client) {
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    }
    // Where the area has room for the content and the vertical bar side by
    // side, no horizontal bar shows.
    if (window->width() >= client.width())
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << "client " << testing::PrintToString(window->size());
}

TEST_F(OnScreen, BothWindowsOpenWhollyOnTheAvailableArea)
{
    showBoth();
    for (const Designed &d : Designs)
        ExpectPlacedOnItsScreen(d);
}

TEST_F(OnScreen, InformationWindowShownAgainComesBackOnTheArea)
{
    showBoth();
    const QRect area = Form2->screen()->availableGeometry();
    const QSize size = Form2->size();
    // Left by the user partly below and right of the area's edges.
    Form2->move(area.right() - 100, area.bottom() - 80);
    Settle();
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_FALSE(Form2->isVisible());
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    Settle();
    EXPECT_TRUE(area.contains(Form2->frameGeometry())) << testing::PrintToString(Form2->frameGeometry());
    EXPECT_EQ(Form2->size(), size) << "it fitted before: its size stays";
    // Shown again where it lies on the area, it stays there.
    const QPoint corner = Form2->pos();
    clickPicture(InForm1<ui::Picture>("Image2"));
    clickPicture(InForm1<ui::Picture>("Image2"));
    Settle();
    EXPECT_EQ(Form2->pos(), corner);
    EXPECT_EQ(Form2->size(), size);
}

TEST_F(OnScreen, InformationWindowFollowsTheCalculatorToItsMonitorWhollyOnIt)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "one monitor";
    // The last monitor first: there the information window opens for the
    // first time, before it has a native window of its own.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        QScreen *target = *it;
        SCOPED_TRACE(target->name().toStdString());
        if (Form2->isVisible())
            clickPicture(InForm1<ui::Picture>("Image2"));
        ASSERT_FALSE(Form2->isVisible());
        Form1->move(target->availableGeometry().topLeft() + QPoint(20, 10));
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        Settle();
        ASSERT_EQ(Form1->screen(), target);
        clickPicture(InForm1<ui::Picture>("Image2"));
        ASSERT_TRUE(Form2->isVisible());
        Settle();
        EXPECT_EQ(Form2->screen(), target);
        EXPECT_TRUE(target->availableGeometry().contains(Form2->frameGeometry()))
            << testing::PrintToString(Form2->frameGeometry()) << " on "
            << testing::PrintToString(target->availableGeometry());
    }
}

}  // namespace
}  // namespace test
