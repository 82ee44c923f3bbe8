// The labels' text on the Windows line of its face, whichever line metrics
// the installed face asks Qt for.
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>

#include <cmath>

#include "Harness.h"
#include "ui/windows/TextLine.h"

namespace test {
namespace {

// An OS/2 table of size bytes with the fields the Windows line is read from,
// big-endian as a font stores them.
QByteArray Os2Table(qsizetype size, quint16 fsSelection, quint16 winAscent, quint16 winDescent)
{
    QByteArray table(size, '\0');
    const auto put = [&table](qsizetype at, quint16 value) {
        if (at + 2 > table.size())
            return;
        table[at] = char(value >> 8);
        table[at + 1] = char(value & 0xff);
    };
    put(62, fsSelection);
    put(74, winAscent);
    put(76, winDescent);
    // The typographic line, which the Windows one must not be read from.
    put(68, 1491);
    put(70, quint16(-431));
    return table;
}

TEST(TextLine, ReadsTheWindowsLineAndTheTypoMetricsFlagOfEveryTableVersion)
{
    struct Case {
        const char *what;
        qsizetype size;
        quint16 fsSelection;
        quint16 winAscent, winDescent;
        bool readable, typoMetrics;
    };
    const Case cases[] = {
        {"version 1 (78 bytes), bold", 78, 0x20, 1888, 431, true, false},
        {"version 4 (96 bytes), bold with USE_TYPO_METRICS", 96, 0xa0, 1888, 431, true, true},
        {"version 4, regular with USE_TYPO_METRICS", 96, 0xc0, 1854, 434, true, true},
        {"fields above 0x7fff, the flag alone", 96, 0x0080, 0xfffe, 0x8001, true, true},
        {"every bit but USE_TYPO_METRICS", 96, 0xff7f, 1854, 434, true, false},
        {"short of usWinDescent", 77, 0xa0, 1888, 431, false, false},
        {"empty (no OS/2 table)", 0, 0, 0, 0, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ui::WindowsLine> line =
            ui::ReadWindowsLine(Os2Table(c.size, c.fsSelection, c.winAscent, c.winDescent));
        ASSERT_EQ(line.has_value(), c.readable);
        if (!line)
            continue;
        EXPECT_EQ(line->ascent, c.winAscent);
        EXPECT_EQ(line->descent, c.winDescent);
        EXPECT_EQ(line->typoMetrics, c.typoMetrics);
    }
}

// The Windows ascent of the label's face in pixels.
double WindowsAscent(const QLabel *label)
{
    const QRawFont raw = QRawFont::fromFont(label->font());
    const std::optional<ui::WindowsLine> line = ui::ReadWindowsLine(raw.fontTable("OS/2"));
    return line ? line->ascent * raw.pixelSize() / raw.unitsPerEm() : QFontMetricsF(label->font()).ascent();
}

// The first row of the label that is not all its background.
int InkTop(QLabel *label)
{
    const QImage shot = label->grab().toImage();
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != background)
                return y;
        }
    }
    return -1;
}

using TextLineInWindows = Windows;

TEST_F(TextLineInWindows, EveryLabelSetsItsBaselineOnItsFacesWindowsAscent)
{
    QList<QLabel *> labels = Form1->findChildren<QLabel *>() + Form2->findChildren<QLabel *>();
    int texts = 0;
    for (QLabel *label : std::as_const(labels)) {
        if (label->text().isEmpty())
            continue;
        ++texts;
        SCOPED_TRACE(label->objectName().toStdString());
        const double baseline = label->contentsRect().top() + QFontMetricsF(label->font()).ascent();
        EXPECT_LE(std::abs(baseline - WindowsAscent(label)), 0.5) << "baseline at " << baseline;
    }
    EXPECT_GT(texts, 20);
}

TEST_F(TextLineInWindows, StepNumbersInkStandsOnTheWindowsLine)
{
    for (const char *name : {"Label11", "Label14", "Label15"}) {
        SCOPED_TRACE(name);
        auto *label = InForm1<QLabel>(name);
        // The digit's ink starts where its outline's top lies below the
        // Windows ascent, to a pixel of anti-aliasing.
        const double top = WindowsAscent(label) + QFontMetricsF(label->font()).tightBoundingRect(label->text()).top();
        const int ink = InkTop(label);
        EXPECT_LE(std::abs(ink - top), 1.0) << "ink from row " << ink << ", outline from " << top;
        EXPECT_GT(ink, 0);
    }
}

}  // namespace
}  // namespace test
