// The calculator window driven like a user would: mouse and keyboard events
// on the real widgets, boxes read and closed.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "Harness.h"
#include "calc/AmountText.h"

namespace test {
namespace {

using Calculator = Windows;

// Counts the paint events a widget receives while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget *widget, int *paints)
        : paints(paints)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*paints;
        return false;
    }

private:
    int *paints;
};

TEST_F(Calculator, StartsWithLevelOneBothFieldsZeroAndFocusOnTheSelectedButton)
{
    EXPECT_TRUE(InForm1<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(InForm1<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_FALSE(InForm1<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "0,00");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "0,00");
    EXPECT_EQ(QApplication::focusWidget(), InForm1<QRadioButton>("RadioButton1"));
    EXPECT_EQ(Form1->windowTitle(), "Quendris Talvento V4");
    EXPECT_EQ(Form1->pos(), QPoint(170, 166));
    EXPECT_FALSE(Form2->isVisible());
}

struct ChainCase {
    const char *name;
    const char *level;  // a QRadioButton of Form1
    calc::CareLevel chosen;
    const char *bill;
    // The one result spelled out, as a smoke check that the window and the
    // core agree on more than an empty text; a tariff change updates it.
    const char *pinned = nullptr;
};

void PrintTo(const ChainCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalculatorChain : public Windows, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(CalculatorChain, ShowsTheAllowanceOfTheChosenLevel)
{
    const ChainCase &c = GetParam();
    QTest::mouseClick(InForm1<QRadioButton>(c.level), Qt::LeftButton);
    typeBill(QString::fromUtf8(c.bill));
    int boxes = -1;
    calculate(&boxes);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(c.chosen, c.bill));
    if (c.pinned != nullptr)
        EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), c.pinned);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), QString::fromUtf8(c.bill))
        << "the bill stays as typed";
}

INSTANTIATE_TEST_SUITE_P(
    Bills, CalculatorChain,
    ::testing::Values(ChainCase{"Level3Bill100", "RadioButton3", calc::CareLevel::Three, "100", "654,84"},
                      ChainCase{"Level1Bill500IsNegative", "RadioButton1", calc::CareLevel::One, "500"},
                      ChainCase{"Level2Bill500", "RadioButton2", calc::CareLevel::Two, "500"},
                      ChainCase{"Level1HalfCentToEven", "RadioButton1", calc::CareLevel::One, "281,25"},
                      ChainCase{"Level2LargeNegativeBill", "RadioButton2", calc::CareLevel::Two, "-9E16"},
                      ChainCase{"NegativeZeroBill", "RadioButton1", calc::CareLevel::One, "-,"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Calculator, InitialZeroIsAnAmountOnlyWithTheComma)
{
    calculate();
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(calc::CareLevel::One, "0,00"));

    calc::SetDecimalSeparator('.');
    InForm1<ui::LimitedEdit>("EditPDRechnung")->setText("0,00");
    const SeenBox box = calculate();
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));

    typeBill("100");
    calculate();
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(calc::CareLevel::One, "100"));
    EXPECT_TRUE(InForm1<ui::LimitedEdit>("EditAusgabe")->text().contains('.'));
}

TEST_F(Calculator, UnreadableBillTurnsRedAndSaysSoInTheProgramsWords)
{
    QTest::mouseClick(InForm1<QRadioButton>("RadioButton2"), Qt::LeftButton);
    typeBill("12.5");
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("654,84");
    const SeenBox box = calculate();

    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, "Rechnungsbetrag vom Pflegedienst muss ein Zahlwert sein!");
    EXPECT_EQ(box.caption, "Rechner");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_EQ(box.defaultButton, "OK");
    EXPECT_EQ(box.escapeButton, "OK");
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "12.5");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "654,84");
    EXPECT_TRUE(InForm1<QRadioButton>("RadioButton2")->isChecked());
    // Closing the box gives the focus back without an entry event.
    EXPECT_EQ(QApplication::focusWidget(), InForm1<ui::LimitedEdit>("EditPDRechnung"));
}

TEST_F(Calculator, EscapeClosesTheMessageToo)
{
    typeBill("abc");
    BoxAnswerer escape(Qt::Key_Escape);
    clickPicture(InForm1<ui::Picture>("Image1"));
    EXPECT_EQ(escape.count(), 1);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "abc");
}

TEST_F(Calculator, RedFieldStaysRedWhileCorrectedAndThroughTheNextResult)
{
    typeBill("1,2,3");
    calculate();
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::Key_Backspace);
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::Key_Backspace);
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));
    int boxes = -1;
    calculate(&boxes);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(calc::CareLevel::One, "1,2"));
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));
    QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);  // to the result field: an entry
    EXPECT_EQ(BillFill(), QColor(255, 255, 255));
}

TEST_F(Calculator, RoundingFailureGoesToTheErrorReportAndTheProgramGoesOn)
{
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("400");
    typeBill("1E18");
    const SeenBox box = calculate();

    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, "Ungültige Gleitkommaoperation.");
    EXPECT_EQ(box.caption, "Rechner") << "the application title, not the window caption";
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_TRUE(box.applicationModal);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "400");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "1E18");

    typeBill("100");
    int boxes = -1;
    calculate(&boxes);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(calc::CareLevel::One, "100"));
}

TEST_F(Calculator, EnteringEitherFieldEmptiesAndWhitensTheBill)
{
    typeBill("abc");
    calculate();
    ASSERT_EQ(BillFill(), QColor(255, 0, 0));

    QTest::mouseClick(InForm1<QRadioButton>("RadioButton1"), Qt::LeftButton);
    InForm1<ui::LimitedEdit>("EditPDRechnung")->setText("250");
    QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);  // radio button -> bill field
    EXPECT_EQ(QApplication::focusWidget(), InForm1<ui::LimitedEdit>("EditPDRechnung"));
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "");
    EXPECT_EQ(BillFill(), QColor(255, 255, 255));

    QTest::keyClicks(InForm1<ui::LimitedEdit>("EditPDRechnung"), "250");
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("99");
    QTest::mouseClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::LeftButton);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "") << "the result field's entry empties the bill";
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "99");

    const SeenBox box = calculate();
    EXPECT_TRUE(box.seen) << "an empty bill is not a number";
}

TEST_F(Calculator, ReactivatingTheWindowIsNoEntry)
{
    typeBill("77");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), InForm1<ui::LimitedEdit>("EditPDRechnung"));
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "77");
}

TEST_F(Calculator, FieldsTakeSevenTypedOrPastedCharactersButAResultInFull)
{
    typeBill("123456789");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "1234567");

    QTest::mouseClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::LeftButton);
    QTest::keyClicks(InForm1<ui::LimitedEdit>("EditPDRechnung"), "12");
    QApplication::clipboard()->setText("3456789");
    QTest::keySequence(InForm1<ui::LimitedEdit>("EditPDRechnung"), QKeySequence::Paste);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "1234567") << "a paste is cut to what fits";

    QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::Key_Home);
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::Key_Delete);
    QTest::keyClicks(InForm1<ui::LimitedEdit>("EditPDRechnung"), "98");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "9234567");

    InForm1<ui::LimitedEdit>("EditPDRechnung")->setText("1E17");
    calculate();
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(calc::CareLevel::One, "1E17"));
    EXPECT_GT(InForm1<ui::LimitedEdit>("EditAusgabe")->text().size(), 7) << "a result longer than the limit";
    // Longer than the limit: the field takes no more typing, but deleting works.
    InForm1<ui::LimitedEdit>("EditAusgabe")->setFocus(Qt::OtherFocusReason);
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("-5,2222222222222E16");
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::Key_End);
    QTest::keyClicks(InForm1<ui::LimitedEdit>("EditAusgabe"), "7");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E16");
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::Key_Backspace);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "-5,2222222222222E1");
}

TEST_F(Calculator, TabVisitsTheSelectedButtonAndBothFields)
{
    EXPECT_EQ(QApplication::focusWidget(), InForm1<QRadioButton>("RadioButton1"));
    const QList<QWidget *> forward{InForm1<ui::LimitedEdit>("EditPDRechnung"), InForm1<ui::LimitedEdit>("EditAusgabe"),
                                   InForm1<QRadioButton>("RadioButton1")};
    for (QWidget *expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    QTest::mouseClick(InForm1<QRadioButton>("RadioButton3"), Qt::LeftButton);
    const QList<QWidget *> backward{InForm1<ui::LimitedEdit>("EditAusgabe"), InForm1<ui::LimitedEdit>("EditPDRechnung"),
                                    InForm1<QRadioButton>("RadioButton3")};
    for (QWidget *expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST_F(Calculator, ArrowKeysCycleThroughTheLevelsInTabOrder)
{
    struct Step {
        Qt::Key key;
        const char *to;  // a QRadioButton of Form1
    };
    const Step steps[] = {
        {Qt::Key_Down, "RadioButton2"}, {Qt::Key_Down, "RadioButton3"}, {Qt::Key_Right, "RadioButton1"},
        {Qt::Key_Up, "RadioButton3"},   {Qt::Key_Left, "RadioButton2"}, {Qt::Key_Up, "RadioButton1"},
    };
    for (const Step &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QRadioButton *expected = InForm1<QRadioButton>(step.to);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        EXPECT_TRUE(expected->isChecked());
        const int selected = InForm1<QRadioButton>("RadioButton1")->isChecked()
                             + InForm1<QRadioButton>("RadioButton2")->isChecked()
                             + InForm1<QRadioButton>("RadioButton3")->isChecked();
        EXPECT_EQ(selected, 1);
    }
}

TEST_F(Calculator, NoKeyCalculates)
{
    typeBill("100");
    int boxes = 0;
    {
        BoxAnswerer answerer;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), key);
        QTest::keyClick(InForm1<QRadioButton>("RadioButton1"), Qt::Key_Return);
        boxes = answerer.count();
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "0,00");
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(Calculator, PictureClickNeedsPressAndReleaseOverItAndMovesNoFocus)
{
    typeBill("100");
    QTest::mousePress(InForm1<ui::Picture>("Image1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(InForm1<ui::Picture>("Image1"), Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "0,00") << "released outside: no click";

    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("x");
    doubleClick(InForm1<ui::Picture>("Image1"));
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), CoreResult(calc::CareLevel::One, "100"));
    EXPECT_EQ(QApplication::focusWidget(), InForm1<ui::LimitedEdit>("EditPDRechnung"));
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "100");
}

// The picture goes on painting while the message box of its click is open
// (the box may be moved over it, the window scrolled) and after the click.
TEST_F(Calculator, PictureTakesPaintsWhileItsClicksBoxIsOpenAndAfterwards)
{
    auto *picture = InForm1<ui::Picture>("Image1");
    int paints = 0;
    PaintCounter counter(picture, &paints);
    typeBill("x");
    bool boxOpen = false;
    int paintsInBox = -1;
    QTimer::singleShot(0, picture, [&] {
        boxOpen = QApplication::activeModalWidget() != nullptr;
        const int before = paints;
        picture->repaint();
        paintsInBox = paints - before;
    });
    EXPECT_TRUE(calculate().seen);
    EXPECT_TRUE(boxOpen);
    EXPECT_EQ(paintsInBox, 1);

    typeBill("100");
    clickPicture(picture);
    QApplication::processEvents();
    const int before = paints;
    picture->repaint();
    EXPECT_EQ(paints - before, 1) << "after a click";
}

TEST_F(Calculator, DoubleClickCalculatesOnce)
{
    typeBill("x");
    int boxes = 0;
    {
        BoxAnswerer answerer;
        doubleClick(InForm1<ui::Picture>("Image1"));
        boxes = answerer.count();
    }
    EXPECT_EQ(boxes, 1);
}

TEST_F(Calculator, LabelsBesideTheControlsDoNothing)
{
    for (QWidget *label :
         {static_cast<QWidget *>(InForm1<QLabel>("Label5")), static_cast<QWidget *>(InForm1<QLabel>("Label6")),
          static_cast<QWidget *>(InForm1<QLabel>("Label3")), static_cast<QWidget *>(InForm1<QLabel>("Label4"))})
        QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(InForm1<QRadioButton>("RadioButton1")->isChecked());
}

TEST_F(Calculator, ScrollBarsShowOnlyWhileTheWindowIsSmallerThanItsContent)
{
    auto *area = InForm1<QScrollArea>("ScrollBox");
    auto *content = InForm1<QWidget>("ClientArea");
    QScrollBar *horizontal = area->horizontalScrollBar();
    QScrollBar *vertical = area->verticalScrollBar();
    EXPECT_FALSE(horizontal->isVisible());
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_EQ(area->viewport()->size(), QSize(350, 605)) << "no frame around the content";

    Form1->resize(300, 400);
    QApplication::processEvents();
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_TRUE(vertical->isVisible());
    const QSize seen = area->viewport()->size();
    EXPECT_EQ(seen, QSize(300 - vertical->width(), 400 - horizontal->height()));
    EXPECT_EQ(horizontal->maximum(), 350 - seen.width());
    EXPECT_EQ(vertical->maximum(), 605 - seen.height());
    EXPECT_EQ(content->size(), QSize(350, 605)) << "the content keeps its designed size";
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->geometry(), QRect(32, 61, 105, 23)) << "controls never move";

    // Scrolled to the end, the content's far corner meets the bars.
    horizontal->setValue(horizontal->maximum());
    vertical->setValue(vertical->maximum());
    EXPECT_EQ(content->mapTo(area->viewport(), QPoint(350, 605)), QPoint(seen.width(), seen.height()));

    Form1->resize(350, 605);
    QApplication::processEvents();
    EXPECT_FALSE(horizontal->isVisible());
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_EQ(content->pos(), QPoint(0, 0));
    EXPECT_EQ(area->viewport()->size(), QSize(350, 605));
}

TEST_F(Calculator, LayoutCarriesTheDesignedControls)
{
    struct Placed {
        QWidget *widget;
        QRect geometry;
    };
    const Placed placed[] = {
        {InForm1<ui::Picture>("Image3"), {0, 0, 350, 200}},
        {InForm1<QFrame>("PanelPflegestufe"), {68, 216, 257, 113}},
        {InForm1<QFrame>("Panel2"), {68, 344, 257, 97}},
        {InForm1<QFrame>("Panel4"), {68, 456, 257, 105}},
        {InForm1<ui::Picture>("Image2"), {104, 70, 35, 35}},
        {InForm1<ui::Picture>("Image1"), {144, 56, 100, 33}},
        {InForm1<QRadioButton>("RadioButton1"), {56, 40, 17, 17}},
        {InForm1<QRadioButton>("RadioButton2"), {56, 64, 17, 17}},
        {InForm1<QRadioButton>("RadioButton3"), {56, 88, 17, 17}},
        {InForm1<ui::LimitedEdit>("EditPDRechnung"), {32, 61, 105, 23}},
        {InForm1<ui::LimitedEdit>("EditAusgabe"), {120, 66, 105, 23}},
    };
    for (const Placed &p : placed)
        EXPECT_EQ(p.widget->geometry(), p.geometry) << p.widget->objectName().toStdString();
    EXPECT_EQ(InForm1<QWidget>("ClientArea")->size(), QSize(350, 605));
    EXPECT_EQ(InForm1<QLabel>("Label1")->text(), "Wählen Sie Ihre Pflegestufe:");
    EXPECT_EQ(InForm1<QLabel>("Label13")->text(), "€");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->font().pixelSize(), 18);
    EXPECT_TRUE(InForm1<ui::LimitedEdit>("EditPDRechnung")->font().bold());
    for (QLabel *label : InForm1<QWidget>("ClientArea")->findChildren<QLabel *>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    // The picture is 35 rows high; the control shows 33 of them.
    EXPECT_EQ(InForm1<ui::Picture>("Image1")->image().size(), QSize(100, 35));
}

TEST_F(Calculator, EveryLabelStandsWhereAndAsDesigned)
{
    const QColor accent(207, 31, 106), desktop(58, 110, 165), grey(221, 221, 221), black(0, 0, 0);
    const QColor windowText = Form1->palette().color(QPalette::WindowText);
    struct Designed {
        QLabel *label;
        const char *parent;
        QPoint at;
        const char *family;
        int pixelHeight;
        bool bold;
        QColor colour;
    };
    const Designed labels[] = {
        {InForm1<QLabel>("Label12"), "ClientArea", {32, 576}, "Arial", 11, false, desktop},
        {InForm1<QLabel>("Label11"), "ClientArea", {20, 216}, "Arial Narrow", 100, true, grey},
        {InForm1<QLabel>("Label14"), "ClientArea", {20, 336}, "Arial Narrow", 100, true, grey},
        {InForm1<QLabel>("Label15"), "ClientArea", {20, 448}, "Arial Narrow", 100, true, grey},
        {InForm1<QLabel>("Label16"), "ClientArea", {32, 592}, "Arial", 10, false, desktop},
        {InForm1<QLabel>("Label17"), "ClientArea", {176, 576}, "Arial", 11, true, accent},
        {InForm1<QLabel>("Label1"), "PanelPflegestufe", {24, 8}, "Arial", 13, true, accent},
        {InForm1<QLabel>("Label2"), "PanelPflegestufe", {40, 40}, "Arial", 13, true, windowText},
        {InForm1<QLabel>("Label3"), "PanelPflegestufe", {40, 64}, "Arial", 13, true, windowText},
        {InForm1<QLabel>("Label4"), "PanelPflegestufe", {40, 88}, "Arial", 13, true, windowText},
        {InForm1<QLabel>("Label5"), "PanelPflegestufe", {144, 72}, "Arial", 11, false, desktop},
        {InForm1<QLabel>("Label6"), "PanelPflegestufe", {144, 88}, "Arial", 11, false, desktop},
        {InForm1<QLabel>("Label7"), "Panel2", {8, 8}, "Arial", 13, true, accent},
        {InForm1<QLabel>("Label8"), "Panel2", {8, 24}, "Arial", 13, true, accent},
        {InForm1<QLabel>("Label13"), "Panel2", {16, 61}, "Arial", 18, false, black},
        {InForm1<QLabel>("Label9"), "Panel4", {8, 8}, "Arial", 13, true, accent},
        {InForm1<QLabel>("Label10"), "Panel4", {104, 68}, "Arial", 18, false, black},
    };
    EXPECT_EQ(std::size(labels), InForm1<QWidget>("ClientArea")->findChildren<QLabel *>().size())
        << "a label not in the table";
    for (const Designed &d : labels) {
        SCOPED_TRACE(d.label->objectName().toStdString());
        EXPECT_EQ(d.label->parentWidget()->objectName(), d.parent);
        EXPECT_EQ(d.label->pos(), d.at);
        const QFont font = d.label->font();
        // Asked for and drawn: the designed family or the substitute we ship.
        const QStringList drawable = QFont::substitutes(d.family) << d.family;
        EXPECT_TRUE(drawable.contains(font.family(), Qt::CaseInsensitive)) << font.family().toStdString();
        EXPECT_TRUE(drawable.contains(QFontInfo(font).family(), Qt::CaseInsensitive))
            << QFontInfo(font).family().toStdString() << " not in " << drawable.join(", ").toStdString();
        EXPECT_EQ(font.pixelSize(), d.pixelHeight);
        EXPECT_EQ(QFontInfo(font).pixelSize(), d.pixelHeight);
        EXPECT_EQ(font.weight(), d.bold ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(QFontInfo(font).bold(), d.bold);
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(d.label->palette().color(QPalette::WindowText), d.colour);
    }
}

}  // namespace
}  // namespace test
