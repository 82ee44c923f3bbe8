#include "ui/windows/TextLine.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>

namespace ui {

std::optional<WindowsLine> ReadWindowsLine(const QByteArray &os2)
{
    // Offsets of the fields in every version of the table.
    constexpr qsizetype kFsSelection = 62, kWinAscent = 74, kWinDescent = 76, kEnd = 78;
    constexpr unsigned kUseTypoMetrics = 1U << 7;
    if (os2.size() < kEnd)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(os2.constData());
    WindowsLine line;
    line.ascent = qFromBigEndian<quint16>(bytes + kWinAscent);
    line.descent = qFromBigEndian<quint16>(bytes + kWinDescent);
    line.typoMetrics = (qFromBigEndian<quint16>(bytes + kFsSelection) & kUseTypoMetrics) != 0;
    return line;
}

QMargins WindowsLineMargins(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const std::optional<WindowsLine> line = ReadWindowsLine(raw.fontTable("OS/2"));
    if (!line || !line->typoMetrics || raw.unitsPerEm() <= 0)
        return {};
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    const QFontMetricsF set(font);
    // A line Qt sets taller than the Windows one keeps its place.
    const int top = std::max(0, qRound(line->ascent * scale - set.ascent()));
    const int bottom = std::max(0, qRound(line->descent * scale - set.descent()));
    return QMargins(0, top, 0, bottom);
}

void KeepWindowsLine(QLabel *label)
{
    label->setContentsMargins(WindowsLineMargins(label->font()));
}

}  // namespace ui
