// Thousands of random clicks, keys and texts on the calculator window. After
// each step exactly one level is chosen, and after each calculation the
// result is what the calculation core makes of the bill that stood there.
#include <QApplication>
#include <QTest>
#include <random>

#include "Harness.h"
#include "calc/AmountText.h"

namespace test {
namespace {

using RandomUse = Windows;

calc::CareLevel ChosenLevel()
{
    if (InForm1<QRadioButton>("RadioButton3")->isChecked())
        return calc::CareLevel::Three;
    if (InForm1<QRadioButton>("RadioButton2")->isChecked())
        return calc::CareLevel::Two;
    return calc::CareLevel::One;
}

TEST_F(RandomUse, KeepsOneLevelAndShowsWhatTheCoreComputes)
{
    std::mt19937 random(20261216);
    const QString alphabet = QStringLiteral("0123456789,,,--+eE .€");
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int calculations = 0, rejected = 0, reported = 0;

    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        switch (pick(9)) {
        case 0:
        case 1: {
            QRadioButton *buttons[] = {InForm1<QRadioButton>("RadioButton1"), InForm1<QRadioButton>("RadioButton2"),
                                       InForm1<QRadioButton>("RadioButton3")};
            QTest::mouseClick(buttons[pick(3)], Qt::LeftButton);
            break;
        }
        case 2: {
            // Half of the texts are noise, half look like amounts, so that
            // both outcomes come up often.
            QString text;
            if (pick(2) == 0) {
                for (int i = pick(9); i > 0; --i)
                    text += alphabet[pick(static_cast<int>(alphabet.size()))];
            } else {
                text = pick(4) == 0 ? "-" : "";
                for (int i = 1 + pick(4); i > 0; --i)
                    text += QChar(u'0' + pick(10));
                if (pick(2) == 0)
                    text += "," + QString::number(pick(100));
                if (pick(5) == 0)
                    text += "E" + QString::number(pick(20));
            }
            typeBill(text);
            break;
        }
        case 3: {
            const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,
                                    Qt::Key_Right, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape};
            // Through the window, as a keyboard's keys come: Qt hands press
            // and release to the control focused at the time.
            QTest::keyClick(Form1->windowHandle(), keys[pick(8)]);
            break;
        }
        case 4:
            QTest::mouseClick(InForm1<ui::LimitedEdit>("EditAusgabe"), Qt::LeftButton);
            break;
        default: {
            const QString bill = InForm1<ui::LimitedEdit>("EditPDRechnung")->text();
            const QString before = InForm1<ui::LimitedEdit>("EditAusgabe")->text();
            const calc::CareLevel level = ChosenLevel();
            int boxes = 0;
            const SeenBox box = calculate(&boxes);
            QString expected;
            bool readable = true;
            try {
                const calc::Amount amount = calc::ParseAmount(bill.toStdString());
                try {
                    expected = QString::fromStdString(
                        calc::FormatAmount(calc::RoundToCents(calc::ComputeAllowance(level, amount))));
                } catch (const calc::FloatError &error) {
                    expected = before;
                    EXPECT_EQ(box.text, QString::fromUtf8(error.what()) + ".");
                    ++reported;
                }
            } catch (const calc::ConversionError &) {
                readable = false;
            }
            if (readable) {
                EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), expected) << bill.toStdString();
                ++calculations;
            } else {
                EXPECT_EQ(boxes, 1);
                EXPECT_EQ(box.text, "Rechnungsbetrag vom Pflegedienst muss ein Zahlwert sein!");
                EXPECT_EQ(BillFill(), QColor(255, 0, 0));
                EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), before);
                ++rejected;
            }
            break;
        }
        }
        const int selected = InForm1<QRadioButton>("RadioButton1")->isChecked()
                             + InForm1<QRadioButton>("RadioButton2")->isChecked()
                             + InForm1<QRadioButton>("RadioButton3")->isChecked();
        ASSERT_EQ(selected, 1);
        ASSERT_TRUE(Form1->isVisible());
    }
    // The walk must have exercised both outcomes, or it proves little.
    EXPECT_GT(calculations, 50);
    EXPECT_GT(rejected, 50);
    RecordProperty("calculations", calculations);
    RecordProperty("rejected", rejected);
    RecordProperty("reported", reported);
}

}  // namespace
}  // namespace test
