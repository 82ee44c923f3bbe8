// The windows on a scaled screen (run with QT_SCALE_FACTOR set): they scale
// as one, no text is cut off, and the pictures are drawn at the scale.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "Harness.h"

namespace test {
namespace {

using Scaled = Windows;

TEST_F(Scaled, WindowsScaleAsOneWithoutClippingAText)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    const qreal scale = Form1->devicePixelRatioF();
    EXPECT_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());

    // Positions stay in the layout's pixels; the screen multiplies them.
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->geometry(), QRect(32, 61, 105, 23));
    EXPECT_EQ(InForm2<ui::ClickLabel>("Label25")->pos(), QPoint(136, 504));
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->window() != window)
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            EXPECT_GE(label->width(), text.width());
            EXPECT_GE(label->height(), text.height());
        }
    }
}

TEST_F(Scaled, PicturesAreDrawnAtTheScale)
{
    const QImage shot = InForm1<ui::Picture>("Image1")->grab().toImage();
    const qreal scale = shot.devicePixelRatioF();
    ASSERT_EQ(shot.size(), (QSizeF(100, 33) * scale).toSize());
    // Inside the flat part of the button the enlarged picture keeps the
    // accent colour exactly; the word stays white on it.
    EXPECT_EQ(shot.pixelColor(QPoint(12, 20) * scale), QColor(207, 31, 106));
    const QImage picture = InForm1<ui::Picture>("Image1")->image();
    if (scale == int(scale)) {
        // Whole pixels: every picture pixel becomes a square of them.
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(shot.pixelColor(QPoint(x, y) * scale), picture.pixelColor(x, y)) << x << "," << y;
    } else {
        // Smoothly enlarged, the white lettering keeps its contrast.
        int brightest = 0;
        for (int y = int(6 * scale); y < int(29 * scale); ++y)
            for (int x = int(20 * scale); x < int(90 * scale); ++x)
                brightest = std::max(brightest, shot.pixelColor(x, y).lightness());
        EXPECT_GE(brightest, 240);
    }
}

}  // namespace
}  // namespace test
