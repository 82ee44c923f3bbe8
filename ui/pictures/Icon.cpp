#include "ui/pictures/Icon.h"

#include <QFile>

#include "ui/pictures/Jpeg.h"

namespace ui {

namespace {

unsigned Le16(QByteArrayView data, qsizetype at)
{
    return unsigned(uchar(data[at])) | unsigned(uchar(data[at + 1])) << 8;
}

quint32 Le32(QByteArrayView data, qsizetype at)
{
    return quint32(Le16(data, at)) | quint32(Le16(data, at + 2)) << 16;
}

[[noreturn]] void Refuse(const char *why)
{
    throw PictureError(std::string("Das Programmsymbol kann nicht gelesen werden: ") + why);
}

}  // namespace

QImage DecodeIcon(QByteArrayView data)
{
    // ICONDIR (6 bytes), one ICONDIRENTRY (16), then the image: a
    // BITMAPINFOHEADER (40), the bottom-up BGR rows padded to 4 bytes and
    // the AND mask, which a 24-bit image without transparency leaves empty.
    constexpr qsizetype directory = 6 + 16, header = 40;
    if (data.size() < directory || Le16(data, 0) != 0 || Le16(data, 2) != 1 || Le16(data, 4) != 1)
        Refuse("keine Symboldatei mit einem Bild");
    const quint32 offset = Le32(data, 18);
    if (offset > quint32(data.size()) || quint32(data.size()) - offset < header)
        Refuse("abgeschnitten");
    const QByteArrayView image = data.sliced(offset);
    const quint32 width = Le32(image, 4), height = Le32(image, 8);
    if (Le32(image, 0) != header || Le16(image, 12) != 1 || Le16(image, 14) != 24 || Le32(image, 16) != 0)
        Refuse("kein unkomprimiertes 24-Bit-Bild");
    if (width == 0 || width > 256 || height != 2 * width)
        Refuse("unerwartete Größe");
    const int size = int(width);
    const qsizetype rowBytes = (size * 3 + 3) / 4 * 4;
    if (image.size() - header < rowBytes * size)
        Refuse("abgeschnitten");

    QImage icon(size, size, QImage::Format_RGB888);
    for (int y = 0; y < size; ++y) {
        const char *row = image.data() + header + rowBytes * (size - 1 - y);
        uchar *out = icon.scanLine(y);
        for (int x = 0; x < size; ++x) {
            out[3 * x] = uchar(row[3 * x + 2]);
            out[3 * x + 1] = uchar(row[3 * x + 1]);
            out[3 * x + 2] = uchar(row[3 * x]);
        }
    }
    return icon;
}

QImage LoadIcon(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        Refuse("die Ressource fehlt");
    return DecodeIcon(file.readAll());
}

}  // namespace ui
