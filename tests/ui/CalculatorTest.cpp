// The calculator window driven like a user would: mouse and keyboard events
// on the real widgets, boxes read and closed.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "Harness.h"
#include "calc/AmountText.h"
#include "calc/FloatMode.h"

namespace test {
namespace {

using Calculator = Windows;

TEST_F(Calculator, StartsWithLevelOneBothFieldsZeroAndFocusOnTheSelectedButton)
{
    EXPECT_TRUE(f().RadioButton1->isChecked());
    EXPECT_FALSE(f().RadioButton2->isChecked());
    EXPECT_FALSE(f().RadioButton3->isChecked());
    EXPECT_EQ(f().EditPDRechnung->text(), "0,00");
    EXPECT_EQ(f().EditAusgabe->text(), "0,00");
    EXPECT_EQ(QApplication::focusWidget(), f().RadioButton1);
    EXPECT_EQ(Form1->windowTitle(), "Quendris Talvento V4");
    EXPECT_EQ(Form1->pos(), QPoint(170, 166));
    EXPECT_FALSE(Form2->isVisible());
}

struct ChainCase {
    const char *name;
    QRadioButton *Ui::TForm1::*level;
    const char *bill;
    const char *result;
};

void PrintTo(const ChainCase &c, std::ostream *out) { *out << c.name; }

class CalculatorChain : public Windows, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(CalculatorChain, ShowsTheAllowanceOfTheChosenLevel)
{
    const ChainCase &c = GetParam();
    QTest::mouseClick(f().*c.level, Qt::LeftButton);
    typeBill(QString::fromUtf8(c.bill));
    int boxes = -1;
    calculate(&boxes);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(f().EditAusgabe->text(), QString::fromUtf8(c.result));
    EXPECT_EQ(f().EditPDRechnung->text(), QString::fromUtf8(c.bill)) << "the bill stays as typed";
}

INSTANTIATE_TEST_SUITE_P(
    Bills, CalculatorChain,
    ::testing::Values(ChainCase{"Level3Bill100", &Ui::TForm1::RadioButton3, "100", "654,84"},
                      ChainCase{"Level1Bill500IsNegative", &Ui::TForm1::RadioButton1, "500", "-26,11"},
                      ChainCase{"Level2Bill500", &Ui::TForm1::RadioButton2, "500", "240"},
                      ChainCase{"Level1HalfCentToEven", &Ui::TForm1::RadioButton1, "281,25", "88,12"},
                      ChainCase{"Level2LargeNegativeBill", &Ui::TForm1::RadioButton2, "-9E16", "3,60000000000004E16"},
                      ChainCase{"NegativeZeroBill", &Ui::TForm1::RadioButton1, "-,", "235"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Calculator, InitialZeroIsAnAmountOnlyWithTheComma)
{
    calculate();
    EXPECT_EQ(f().EditAusgabe->text(), "235");

    calc::SetDecimalSeparator('.');
    Form1->ui.EditPDRechnung->setText("0,00");
    const SeenBox box = calculate();
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));

    typeBill("100");
    calculate();
    EXPECT_EQ(f().EditAusgabe->text(), "182.78");
}

TEST_F(Calculator, UnreadableBillTurnsRedAndSaysSoInTheProgramsWords)
{
    QTest::mouseClick(f().RadioButton2, Qt::LeftButton);
    typeBill("12.5");
    f().EditAusgabe->setText("654,84");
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
    EXPECT_EQ(f().EditPDRechnung->text(), "12.5");
    EXPECT_EQ(f().EditAusgabe->text(), "654,84");
    EXPECT_TRUE(f().RadioButton2->isChecked());
    // Closing the box gives the focus back without an entry event.
    EXPECT_EQ(QApplication::focusWidget(), f().EditPDRechnung);
}

TEST_F(Calculator, EscapeClosesTheMessageToo)
{
    typeBill("abc");
    BoxAnswerer escape(Qt::Key_Escape);
    clickPicture(f().Image1);
    EXPECT_EQ(escape.count(), 1);
    EXPECT_EQ(f().EditPDRechnung->text(), "abc");
}

TEST_F(Calculator, RedFieldStaysRedWhileCorrectedAndThroughTheNextResult)
{
    typeBill("1,2,3");
    calculate();
    QTest::keyClick(f().EditPDRechnung, Qt::Key_Backspace);
    QTest::keyClick(f().EditPDRechnung, Qt::Key_Backspace);
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));
    int boxes = -1;
    calculate(&boxes);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(f().EditAusgabe->text(), "234,37");  // 1,2 at level 1
    EXPECT_EQ(BillFill(), QColor(255, 0, 0));
    QTest::keyClick(Form1, Qt::Key_Tab);  // to the result field: an entry
    EXPECT_EQ(BillFill(), QColor(255, 255, 255));
}

TEST_F(Calculator, RoundingFailureGoesToTheErrorReportAndTheProgramGoesOn)
{
    f().EditAusgabe->setText("400");
    typeBill("1E18");
    const SeenBox box = calculate();

    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, "Ungültige Gleitkommaoperation.");
    EXPECT_EQ(box.caption, "Rechner") << "the application title, not the window caption";
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_TRUE(box.applicationModal);
    EXPECT_EQ(f().EditAusgabe->text(), "400");
    EXPECT_EQ(f().EditPDRechnung->text(), "1E18");
    EXPECT_EQ(calc::CurrentControlWord(), calc::CalculationControlWord());

    typeBill("100");
    int boxes = -1;
    calculate(&boxes);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(f().EditAusgabe->text(), "182,78");
}

TEST_F(Calculator, EnteringEitherFieldEmptiesAndWhitensTheBill)
{
    typeBill("abc");
    calculate();
    ASSERT_EQ(BillFill(), QColor(255, 0, 0));

    QTest::mouseClick(f().RadioButton1, Qt::LeftButton);
    f().EditPDRechnung->setText("250");
    QTest::keyClick(Form1, Qt::Key_Tab);  // radio button -> bill field
    EXPECT_EQ(QApplication::focusWidget(), f().EditPDRechnung);
    EXPECT_EQ(f().EditPDRechnung->text(), "");
    EXPECT_EQ(BillFill(), QColor(255, 255, 255));

    QTest::keyClicks(f().EditPDRechnung, "250");
    f().EditAusgabe->setText("99");
    QTest::mouseClick(f().EditAusgabe, Qt::LeftButton);
    EXPECT_EQ(f().EditPDRechnung->text(), "") << "the result field's entry empties the bill";
    EXPECT_EQ(f().EditAusgabe->text(), "99");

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
    EXPECT_EQ(QApplication::focusWidget(), f().EditPDRechnung);
    EXPECT_EQ(f().EditPDRechnung->text(), "77");
}

TEST_F(Calculator, FieldsTakeSevenTypedOrPastedCharactersButAResultInFull)
{
    typeBill("123456789");
    EXPECT_EQ(f().EditPDRechnung->text(), "1234567");

    QTest::mouseClick(f().EditPDRechnung, Qt::LeftButton);
    QTest::keyClicks(f().EditPDRechnung, "12");
    QApplication::clipboard()->setText("3456789");
    QTest::keySequence(f().EditPDRechnung, QKeySequence::Paste);
    EXPECT_EQ(f().EditPDRechnung->text(), "1234567") << "a paste is cut to what fits";

    QTest::keyClick(f().EditPDRechnung, Qt::Key_Home);
    QTest::keyClick(f().EditPDRechnung, Qt::Key_Delete);
    QTest::keyClicks(f().EditPDRechnung, "98");
    EXPECT_EQ(f().EditPDRechnung->text(), "9234567");

    f().EditPDRechnung->setText("1E17");
    calculate();
    EXPECT_EQ(f().EditAusgabe->text(), "-5,2222222222222E16");
    // Longer than the limit: the field takes no more typing, but deleting works.
    f().EditAusgabe->setFocus(Qt::OtherFocusReason);
    f().EditAusgabe->setText("-5,2222222222222E16");
    QTest::keyClick(f().EditAusgabe, Qt::Key_End);
    QTest::keyClicks(f().EditAusgabe, "7");
    EXPECT_EQ(f().EditAusgabe->text(), "-5,2222222222222E16");
    QTest::keyClick(f().EditAusgabe, Qt::Key_Backspace);
    EXPECT_EQ(f().EditAusgabe->text(), "-5,2222222222222E1");
}

TEST_F(Calculator, TabVisitsTheSelectedButtonAndBothFields)
{
    EXPECT_EQ(QApplication::focusWidget(), f().RadioButton1);
    const QList<QWidget *> forward{f().EditPDRechnung, f().EditAusgabe, f().RadioButton1};
    for (QWidget *expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    QTest::mouseClick(f().RadioButton3, Qt::LeftButton);
    const QList<QWidget *> backward{f().EditAusgabe, f().EditPDRechnung, f().RadioButton3};
    for (QWidget *expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST_F(Calculator, ArrowKeysCycleThroughTheLevelsInTabOrder)
{
    struct Step {
        Qt::Key key;
        QRadioButton *Ui::TForm1::*to;
    };
    const Step steps[] = {
        {Qt::Key_Down, &Ui::TForm1::RadioButton2},  {Qt::Key_Down, &Ui::TForm1::RadioButton3},
        {Qt::Key_Right, &Ui::TForm1::RadioButton1}, {Qt::Key_Up, &Ui::TForm1::RadioButton3},
        {Qt::Key_Left, &Ui::TForm1::RadioButton2},  {Qt::Key_Up, &Ui::TForm1::RadioButton1},
    };
    for (const Step &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QRadioButton *expected = f().*step.to;
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        EXPECT_TRUE(expected->isChecked());
        const int selected = f().RadioButton1->isChecked() + f().RadioButton2->isChecked()
                             + f().RadioButton3->isChecked();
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
            QTest::keyClick(f().EditPDRechnung, key);
        QTest::keyClick(f().RadioButton1, Qt::Key_Return);
        boxes = answerer.count();
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(f().EditAusgabe->text(), "0,00");
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(Calculator, PictureClickNeedsPressAndReleaseOverItAndMovesNoFocus)
{
    typeBill("100");
    QTest::mousePress(f().Image1, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(f().Image1, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(f().EditAusgabe->text(), "0,00") << "released outside: no click";

    f().EditAusgabe->setText("x");
    doubleClick(f().Image1);
    EXPECT_EQ(f().EditAusgabe->text(), "182,78");
    EXPECT_EQ(QApplication::focusWidget(), f().EditPDRechnung);
    EXPECT_EQ(f().EditPDRechnung->text(), "100");
}

TEST_F(Calculator, DoubleClickCalculatesOnce)
{
    typeBill("x");
    int boxes = 0;
    {
        BoxAnswerer answerer;
        doubleClick(f().Image1);
        boxes = answerer.count();
    }
    EXPECT_EQ(boxes, 1);
}

TEST_F(Calculator, LabelsBesideTheControlsDoNothing)
{
    for (QWidget *label : {static_cast<QWidget *>(f().Label5), static_cast<QWidget *>(f().Label6),
                           static_cast<QWidget *>(f().Label3), static_cast<QWidget *>(f().Label4)})
        QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(f().RadioButton1->isChecked());
}

TEST_F(Calculator, ScrollBarsShowWhenTheClientAreaIsSmallerThanTheContent)
{
    EXPECT_FALSE(f().ScrollBox->verticalScrollBar()->isVisible());
    Form1->resize(300, 400);
    QApplication::processEvents();
    EXPECT_TRUE(f().ScrollBox->verticalScrollBar()->isVisible());
    EXPECT_TRUE(f().ScrollBox->horizontalScrollBar()->isVisible());
    EXPECT_EQ(f().EditPDRechnung->geometry(), QRect(32, 61, 105, 23)) << "controls never move";
    f().ScrollBox->verticalScrollBar()->setValue(f().ScrollBox->verticalScrollBar()->maximum());
    EXPECT_EQ(f().ClientArea->mapTo(Form1, QPoint(0, 605)).y(), f().ScrollBox->viewport()->height());
}

TEST_F(Calculator, LayoutCarriesTheDesignedControls)
{
    struct Placed {
        QWidget *widget;
        QRect geometry;
    };
    const Placed placed[] = {
        {f().Image3, {0, 0, 350, 200}},          {f().PanelPflegestufe, {68, 216, 257, 113}},
        {f().Panel2, {68, 344, 257, 97}},        {f().Panel4, {68, 456, 257, 105}},
        {f().Image2, {104, 70, 35, 35}},         {f().Image1, {144, 56, 100, 33}},
        {f().RadioButton1, {56, 40, 17, 17}},    {f().RadioButton2, {56, 64, 17, 17}},
        {f().RadioButton3, {56, 88, 17, 17}},    {f().EditPDRechnung, {32, 61, 105, 23}},
        {f().EditAusgabe, {120, 66, 105, 23}},
    };
    for (const Placed &p : placed)
        EXPECT_EQ(p.widget->geometry(), p.geometry) << p.widget->objectName().toStdString();
    EXPECT_EQ(f().ClientArea->size(), QSize(350, 605));
    EXPECT_EQ(f().Label1->text(), "Wählen Sie Ihre Pflegestufe:");
    EXPECT_EQ(f().Label13->text(), "€");
    EXPECT_EQ(f().EditPDRechnung->font().pixelSize(), 18);
    EXPECT_TRUE(f().EditPDRechnung->font().bold());
    for (QLabel *label : f().ClientArea->findChildren<QLabel *>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    // The picture is 35 rows high; the control shows 33 of them.
    EXPECT_EQ(f().Image1->image().size(), QSize(100, 35));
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
        {f().Label12, "ClientArea", {32, 576}, "Arial", 11, false, desktop},
        {f().Label11, "ClientArea", {20, 216}, "Arial Narrow", 100, true, grey},
        {f().Label14, "ClientArea", {20, 336}, "Arial Narrow", 100, true, grey},
        {f().Label15, "ClientArea", {20, 448}, "Arial Narrow", 100, true, grey},
        {f().Label16, "ClientArea", {32, 592}, "Arial", 10, false, desktop},
        {f().Label17, "ClientArea", {176, 576}, "Arial", 11, true, accent},
        {f().Label1, "PanelPflegestufe", {24, 8}, "Arial", 13, true, accent},
        {f().Label2, "PanelPflegestufe", {40, 40}, "Arial", 13, true, windowText},
        {f().Label3, "PanelPflegestufe", {40, 64}, "Arial", 13, true, windowText},
        {f().Label4, "PanelPflegestufe", {40, 88}, "Arial", 13, true, windowText},
        {f().Label5, "PanelPflegestufe", {144, 72}, "Arial", 11, false, desktop},
        {f().Label6, "PanelPflegestufe", {144, 88}, "Arial", 11, false, desktop},
        {f().Label7, "Panel2", {8, 8}, "Arial", 13, true, accent},
        {f().Label8, "Panel2", {8, 24}, "Arial", 13, true, accent},
        {f().Label13, "Panel2", {16, 61}, "Arial", 18, false, black},
        {f().Label9, "Panel4", {8, 8}, "Arial", 13, true, accent},
        {f().Label10, "Panel4", {104, 68}, "Arial", 18, false, black},
    };
    EXPECT_EQ(std::size(labels), f().ClientArea->findChildren<QLabel *>().size()) << "a label not in the table";
    for (const Designed &d : labels) {
        SCOPED_TRACE(d.label->objectName().toStdString());
        EXPECT_EQ(d.label->parentWidget()->objectName(), d.parent);
        EXPECT_EQ(d.label->pos(), d.at);
        const QFont font = d.label->font();
        EXPECT_TRUE(font.families().contains(d.family)) << font.families().join(", ").toStdString();
        // The family drawn: the one asked for, or the substitute we ship.
        const QStringList drawable = QFont::substitutes(d.family) << d.family;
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
