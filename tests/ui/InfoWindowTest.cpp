// The information window and the picture that toggles it.
#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <string>

#include "Harness.h"
#include "ui/Placement.h"

namespace test {
namespace {

using InfoWindow = Windows;

TEST_F(InfoWindow, PictureShowsItAtTheDesignedPlaceAndHidesItAgain)
{
    EXPECT_FALSE(Form2->isVisible());
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->pos(), QPoint(738, 172));
    EXPECT_EQ(Form2->size(), QSize(401, 520));
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form2));
    EXPECT_EQ(Form2->windowTitle(), "Informationen zu den Pflegestufen");

    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_FALSE(Form2->isVisible());
}

// Hidden, it is a bare window with its title and designed size, which the
// placement on another monitor reads; its first showing makes its controls,
// and every later one shows the same.
TEST_F(InfoWindow, MakesItsControlsAtItsFirstShowing)
{
    EXPECT_EQ(Form2->findChild<QLabel *>(), nullptr);
    EXPECT_EQ(Form2->size(), QSize(401, 520));
    EXPECT_EQ(Form2->windowTitle(), "Informationen zu den Pflegestufen");

    clickPicture(InForm1<ui::Picture>("Image2"));
    QLabel *const label = Form2->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Pflegestufe 1");
    EXPECT_EQ(label->font().pixelSize(), 13) << "its design is applied at that showing";
    clickPicture(InForm1<ui::Picture>("Image2"));
    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_EQ(Form2->findChild<QLabel *>(QStringLiteral("Label1")), label);
    EXPECT_EQ(Form2->findChildren<QLabel *>().size(), 25);
}

TEST_F(InfoWindow, ComesBackWhereTheUserLeftIt)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    Form2->move(500, 90);
    Form2->resize(300, 250);
    clickPicture(InForm1<ui::Picture>("Image2"));
    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_EQ(Form2->pos(), QPoint(500, 90));
    EXPECT_EQ(Form2->size(), QSize(300, 250));
}

TEST_F(InfoWindow, ClosingLabelAndCloseCommandHideItWithoutEndingTheProgram)
{
    bool quitAsked = false;
    const auto connection = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitAsked = true; });

    clickPicture(InForm1<ui::Picture>("Image2"));
    QTest::mouseClick(InForm2<ui::ClickLabel>("Label25"), Qt::LeftButton);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());

    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    Form2->close();
    EXPECT_FALSE(Form2->isVisible());

    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_TRUE(Form2->isVisible()) << "the toggle reads the visibility at each click";
    EXPECT_EQ(Form2->pos(), QPoint(738, 172));
    QApplication::processEvents();
    EXPECT_FALSE(quitAsked);
    QObject::disconnect(connection);
}

TEST_F(InfoWindow, CoveredWindowIsHiddenNotRaised)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    Form1->activateWindow();
    Form1->raise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(InfoWindow, MinimisedItCountsAsShowingAndComesBackMinimised)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    Form2->showMinimized();
    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_FALSE(Form2->isVisible());
    clickPicture(InForm1<ui::Picture>("Image2"));
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form2->isMinimized());
}

TEST_F(InfoWindow, MinimisingTheCalculatorTakesItAlong)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    Form1->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(Form2->isMinimized());
    Form1->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form2->isMinimized());

    clickPicture(InForm1<ui::Picture>("Image2"));  // hidden before: stays hidden through a minimise
    Form1->showMinimized();
    Form1->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(InfoWindow, IsAWindowOfItsOwnOwnedByTheCalculatorAndTakesNoFocus)
{
    EXPECT_EQ(Form2->parentWidget(), Form1);
    EXPECT_EQ(Form2->windowType(), Qt::Window) << "a dialog would be transient for the calculator";
    Form2->CreateControls();
    for (QWidget *child : Form2->findChildren<QWidget *>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
}

TEST_F(InfoWindow, ScrollBarsWhenSmallerThanItsTexts)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    Form2->resize(200, 200);
    QApplication::processEvents();
    const QScrollBar *bar = InForm2<ui::ScrollBox>("ScrollBox")->scrollBar(Qt::Vertical);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus) << "the window takes no focus, shrunk either";
    EXPECT_EQ(InForm2<ui::ClickLabel>("Label25")->geometry().topLeft(), QPoint(136, 504));
}

TEST_F(InfoWindow, ClosingTheCalculatorEndsTheEventLoopWhileItShows)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(Placement, FollowsToTheActiveMonitorKeepingItsOffset)
{
    const QRect right(1280, 0, 1920, 1080), left(0, 0, 1280, 1024);
    const struct {
        QRect frame;
        QPoint moved;
    } cases[] = {
        {{1280 + 738, 172, 409, 557}, {738, 172}},       // fits: the same offset
        {{1280 + 1400, 600, 409, 557}, {871, 467}},      // shifted left and up onto it
        {{1280 + 10, 20, 2000, 1200}, {0, 0}},           // larger: its top-left corner shows
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::MovedToMonitor(c.frame, right, left), c.moved);
    // The examples of the header comment.
    EXPECT_EQ(ui::MovedToMonitor({2900, 800, 409, 557}, {1000, 0, 1920, 1080}, left),
              QPoint(871, 467));
    EXPECT_EQ(ui::MovedToMonitor({1738, 172, 409, 557}, {1000, 0, 1920, 1080}, left), QPoint(738, 172));
}

struct Line {
    const char *name;
    int x, y;
    std::string text;
    int pixels;
    bool bold;
    QRgb colour;
};

constexpr QRgb Heading = qRgb(207, 31, 106);
constexpr QRgb Amount = qRgb(85, 85, 85);
constexpr QRgb Body = 0;  // the palette's window-text colour

// The amount lines of the layout, "Pflegegeld: bis zu 235,- Euro" and the
// like, stand there as stored texts; here they are made from the tariffs of
// calc/, so that a tariff changed in one place and not in the other fails.
std::string UpTo(const char *what, calc::Amount euros)
{
    return std::string(what) + ": bis zu " + std::to_string(euros.toInt64()) + ",- Euro";
}

calc::Amount Benefit(calc::CareLevel level)
{
    return calc::TariffOf(level).BenefitMaximum;
}

calc::Amount Allowance(calc::CareLevel level)
{
    return calc::TariffOf(level).AllowanceMaximum;
}

using calc::CareLevel;

const Line Lines[] = {
    {"Label25", 136, 504, "Fenster schließen", 13, true, Heading},
    {"Label1", 8, 8, "Pflegestufe 1", 13, true, Heading},
    {"Label2", 8, 32, "Personen, die in den genannten Bereichen für wenigstens zwei Verrichtungen", 10, false, Body},
    {"Label3", 8, 48, "mindestens einmal täglich Hilfe benötigen und zusätzlich mehrfach in der Woche", 10, false, Body},
    {"Label4", 7, 64, "Hilfe bei der hauswirtschaftlichen Versorgung. Der Zeitaufwand muss wöchentlich", 10, false, Body},
    {"Label5", 7, 80, "im Tagesdurchschnitt mindestens 90 Minuten betragen.", 10, false, Body},
    {"Label6", 7, 96, "Hierbei müssen auf die Grundpflege mehr als 45 Minuten entfallen.", 10, false, Body},
    {"Label7", 7, 120, UpTo("Pflegesachleistungen", Benefit(CareLevel::One)), 13, true, Amount},
    {"Label8", 7, 136, UpTo("Pflegegeld", Allowance(CareLevel::One)), 13, true, Amount},
    {"Label9", 8, 8, "Pflegestufe 2", 13, true, Heading},
    {"Label10", 8, 32, "Personen, die in den genannten Bereichen mindestens dreimal täglich Hilfe", 10, false, Body},
    {"Label11", 8, 48, "benötigen und zusätzlich mehrfach in der Woche Hilfe bei der hauswirtschaftlichen", 10, false, Body},
    {"Label12", 7, 64, "Versorgung. Der Zeitaufwand muss wöchentlich im Tagesdurchschnitt mindestens", 10, false, Body},
    {"Label13", 7, 80, "3 Stunden betragen.", 10, false, Body},
    {"Label14", 7, 96, "Hierbei müssen auf die Grundpglege mehr als 2 Stunden entfallen.", 10, false, Body},
    {"Label15", 7, 120, UpTo("Pflegesachleichtungen", Benefit(CareLevel::Two)), 13, true, Amount},
    {"Label16", 7, 136, UpTo("Pflegegeld", Allowance(CareLevel::Two)), 13, true, Amount},
    {"Label17", 8, 8, "Pflegestufe 3", 13, true, Heading},
    {"Label18", 8, 32, "Personen, die in den genannten Bereichen täglich rund um die Uhr, auch nachts,", 10, false, Body},
    {"Label19", 8, 48, "Hilfe benötigen und zusätzlich mehrfach in der Woche Hilfe bei der hauswirtschaft-", 10, false, Body},
    {"Label20", 7, 64, "lichen Versorgung. Der Zeitaufwand muss wöchentlich im Tagesdurchschnitt", 10, false, Body},
    {"Label21", 7, 80, "mindestens 5 Stunden betragen.", 10, false, Body},
    {"Label22", 7, 96, "Hierbei müssen auf die Grundpflege mehr als 4 Stunden entfallen.", 10, false, Body},
    {"Label23", 7, 120, UpTo("Pflegesachleistungen", Benefit(CareLevel::Three)), 13, true, Amount},
    {"Label24", 7, 136, UpTo("Pflegegeld", Allowance(CareLevel::Three)), 13, true, Amount},
};

// The texts show whole euros only: a tariff with cents needs new texts.
TEST(InfoWindowTexts, TariffsAreWholeEuros)
{
    for (CareLevel level : {CareLevel::One, CareLevel::Two, CareLevel::Three}) {
        EXPECT_EQ(calc::Amount(Benefit(level).toInt64()), Benefit(level));
        EXPECT_EQ(calc::Amount(Allowance(level).toInt64()), Allowance(level));
    }
}

TEST_F(InfoWindow, TextsStandAsStoredInTheirStyles)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    for (const Line &line : Lines) {
        SCOPED_TRACE(line.name);
        auto *label = Form2->findChild<QLabel *>(QString::fromLatin1(line.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromStdString(line.text));
        EXPECT_EQ(label->pos(), QPoint(line.x, line.y));
        EXPECT_EQ(label->font().pixelSize(), line.pixels);
        EXPECT_EQ(label->font().bold(), line.bold);
        EXPECT_GE(label->width(), label->sizeHint().width()) << "never clipped";
        if (line.colour != Body) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(line.colour));
        }
    }
    const QRect panels[] = {{0, 0, 401, 161}, {0, 168, 401, 161}, {0, 336, 401, 161}};
    const QFrame *frames[] = {InForm2<QFrame>("Panel1"), InForm2<QFrame>("Panel2"), InForm2<QFrame>("Panel3")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i]->geometry(), panels[i]);
        EXPECT_EQ(frames[i]->frameShadow(), QFrame::Raised);
        EXPECT_EQ(frames[i]->lineWidth(), 1);
    }
}

}  // namespace
}  // namespace test
