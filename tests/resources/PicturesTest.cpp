// The shipped pictures, read back from the embedded resources exactly as the
// program gets them, and the decoder's behaviour on data it must refuse.

#include "ui/pictures/Jpeg.h"

#include <QByteArray>
#include <QColor>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QColor kAccent(207, 31, 106);

QByteArray ReadResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "resource missing: " << path.toStdString();
        return {};
    }
    return file.readAll();
}

unsigned Byte(const QByteArray &b, qsizetype at)
{
    return static_cast<unsigned char>(b.at(at));
}
unsigned BE16(const QByteArray &b, qsizetype at)
{
    return Byte(b, at) << 8 | Byte(b, at + 1);
}
quint32 BE32(const QByteArray &b, qsizetype at)
{
    return quint32(BE16(b, at)) << 16 | BE16(b, at + 2);
}

struct Segment {
    unsigned marker;     // 0xE0 for APP0 ...
    QByteArray payload;  // after the length field
};

// The marker segments from after SOI up to and including SOS, read from the bytes.
std::vector<Segment> HeaderSegments(const QByteArray &jpeg)
{
    std::vector<Segment> segments;
    if (jpeg.size() < 4 || BE16(jpeg, 0) != 0xFFD8) {
        ADD_FAILURE() << "no SOI at the start";
        return segments;
    }
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (Byte(jpeg, at) != 0xFF) {
            ADD_FAILURE() << "no marker at offset " << at;
            return segments;
        }
        const unsigned marker = Byte(jpeg, at + 1);
        const qsizetype length = BE16(jpeg, at + 2);
        if (length < 2 || at + 2 + length > jpeg.size()) {
            ADD_FAILURE() << "segment at offset " << at << " overruns the file";
            return segments;
        }
        segments.push_back({marker, jpeg.mid(at + 4, length - 2)});
        if (marker == 0xDA)
            return segments;
        at += 2 + length;
    }
    ADD_FAILURE() << "no SOS";
    return segments;
}

bool StartsWith(const QByteArray &payload, const char *prefix, qsizetype length)
{
    return payload.startsWith(QByteArray(prefix, length));
}

// A TIFF structure whose IFD0 lies inside the data and whose entries point
// inside it too.
void ExpectExifWellFormed(const QByteArray &payload)
{
    const QByteArray tiff = payload.mid(6);
    ASSERT_GE(tiff.size(), 8);
    ASSERT_EQ(tiff.left(4), QByteArray("MM\0*", 4)) << "big-endian TIFF header";
    const quint32 ifd = BE32(tiff, 4);
    ASSERT_LE(ifd + 2, quint32(tiff.size()));
    const unsigned entries = BE16(tiff, ifd);
    ASSERT_GT(entries, 0u);
    ASSERT_LE(ifd + 2 + entries * 12 + 4, quint32(tiff.size()));
    unsigned previousTag = 0;
    for (unsigned i = 0; i < entries; ++i) {
        const quint32 e = ifd + 2 + i * 12;
        const unsigned tag = BE16(tiff, e);
        EXPECT_GT(tag, previousTag) << "IFD entries in ascending tag order";
        previousTag = tag;
        const unsigned type = BE16(tiff, e + 2);
        const quint32 count = BE32(tiff, e + 4);
        const quint32 unit = type == 3 ? 2 : type == 5 ? 8 : 1;  // SHORT, RATIONAL, else bytes
        if (count * unit > 4) {
            EXPECT_LE(BE32(tiff, e + 8) + count * unit, quint32(tiff.size())) << "tag " << tag;
        }
    }
}

// One chunk holding a profile Qt reads as an RGB colour space other than
// sRGB, so that applying it would show (see NoColourManagement).
void ExpectIccProfile(const QByteArray &payload)
{
    ASSERT_GE(payload.size(), 14);
    EXPECT_EQ(Byte(payload, 12), 1u) << "chunk number";
    EXPECT_EQ(Byte(payload, 13), 1u) << "chunk count";
    const QColorSpace profile = QColorSpace::fromIccProfile(payload.mid(14));
    ASSERT_TRUE(profile.isValid());
    EXPECT_NE(profile, QColorSpace(QColorSpace::SRgb));
}

struct ShippedJpeg {
    const char *name;
    const char *path;
    int width;
    int height;
};

const ShippedJpeg kShippedJpegs[] = {
    {"Header", ":/pictures/header.jpg", 350, 200},
    {"Calculate", ":/pictures/calculate.jpg", 100, 35},
    {"Information", ":/pictures/information.jpg", 35, 35},
};

void PrintTo(const ShippedJpeg &p, std::ostream *os)
{
    *os << p.path;
}

class ShippedJpegTest : public testing::TestWithParam<ShippedJpeg> {};

TEST_P(ShippedJpegTest, IsBaselineJfif102At300DpiWithoutSubsampling)
{
    const std::vector<Segment> segments = HeaderSegments(ReadResource(GetParam().path));
    ASSERT_FALSE(segments.empty());

    const Segment &app0 = segments.front();
    ASSERT_EQ(app0.marker, 0xE0u) << "APP0 right after SOI";
    ASSERT_GE(app0.payload.size(), 14);
    EXPECT_TRUE(StartsWith(app0.payload, "JFIF\0", 5));
    EXPECT_EQ(Byte(app0.payload, 5), 1u) << "JFIF major version";
    EXPECT_EQ(Byte(app0.payload, 6), 2u) << "JFIF minor version";
    EXPECT_EQ(Byte(app0.payload, 7), 1u) << "density in dots per inch";
    EXPECT_EQ(BE16(app0.payload, 8), 300u);
    EXPECT_EQ(BE16(app0.payload, 10), 300u);

    int frames = 0;
    for (const Segment &s : segments) {
        const bool isFrame =
            s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8 && s.marker != 0xCC;
        if (!isFrame)
            continue;
        ++frames;
        EXPECT_EQ(s.marker, 0xC0u) << "SOF0, baseline";
        ASSERT_EQ(s.payload.size(), 6 + 3 * 3);
        EXPECT_EQ(Byte(s.payload, 0), 8u) << "bits per sample";
        EXPECT_EQ(BE16(s.payload, 1), unsigned(GetParam().height));
        EXPECT_EQ(BE16(s.payload, 3), unsigned(GetParam().width));
        EXPECT_EQ(Byte(s.payload, 5), 3u) << "components";
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Byte(s.payload, 6 + 3 * c), unsigned(c + 1)) << "JFIF component IDs Y, Cb, Cr";
            EXPECT_EQ(Byte(s.payload, 7 + 3 * c), 0x11u) << "sampling 1x1, component " << c;
        }
    }
    EXPECT_EQ(frames, 1);
}

TEST_P(ShippedJpegTest, CarriesExifXmpPhotoshopAndIccSegments)
{
    const std::vector<Segment> segments = HeaderSegments(ReadResource(GetParam().path));
    struct Expected {
        const char *what;
        unsigned marker;
        QByteArray prefix;
        std::function<void(const QByteArray &)> check;
    };
    const Expected expected[] = {
        {"Exif", 0xE1, QByteArray("Exif\0\0", 6), ExpectExifWellFormed},
        {"XMP", 0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29),
         [](const QByteArray &p) {
             EXPECT_TRUE(p.contains("<x:xmpmeta"));
             EXPECT_TRUE(p.contains("</x:xmpmeta>"));
         }},
        {"Photoshop", 0xED, QByteArray("Photoshop 3.0\0", 14),
         [](const QByteArray &p) {
             ASSERT_GE(p.size(), 14 + 12);
             EXPECT_EQ(p.mid(14, 4), "8BIM");
             EXPECT_EQ(BE16(p, 18), 0x0404u) << "IPTC-NAA resource";
         }},
        {"ICC profile", 0xE2, QByteArray("ICC_PROFILE\0", 12), ExpectIccProfile},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.what);
        int found = 0;
        for (const Segment &s : segments) {
            if (s.marker == e.marker && s.payload.startsWith(e.prefix)) {
                ++found;
                e.check(s.payload);
            }
        }
        EXPECT_EQ(found, 1);
    }
}

TEST_P(ShippedJpegTest, DecodesFromItsResourceToItsSize)
{
    const QImage image = ui::LoadPicture(GetParam().path);
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
    EXPECT_FALSE(image.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShippedJpegTest, testing::ValuesIn(kShippedJpegs),
                         [](const auto &info) { return std::string(info.param.name); });

// calculate.svg keeps the 8x8 block at columns 8-15, rows 16-23 of the
// button flat accent colour; quality 100 without subsampling and without
// colour management must give those values back exactly, (10, 20) among them.
TEST(CalculatePicture, FlatBlockDecodesToTheAccentColourExactly)
{
    const QImage image = ui::LoadPicture(":/pictures/calculate.jpg");
    ASSERT_EQ(image.size(), QSize(100, 35));
    EXPECT_EQ(image.pixelColor(10, 20), kAccent) << image.pixelColor(10, 20).name().toStdString();
    for (int y = 16; y < 24; ++y)
        for (int x = 8; x < 16; ++x)
            EXPECT_EQ(image.pixelColor(x, y), kAccent) << "at " << x << "," << y;
}

// The carried profile would move the accent colour; the program's reading
// leaves it out, so the picture's accent is the texts'.
TEST(CalculatePicture, NoColourManagement)
{
    QImageReader reader(":/pictures/calculate.jpg");
    const QImage managed = reader.read();
    ASSERT_TRUE(managed.colorSpace().isValid()) << "the JPEG carries its profile";
    EXPECT_NE(managed.convertedToColorSpace(QColorSpace::SRgb).pixelColor(10, 20), kAccent);

    const QImage image = ui::LoadPicture(":/pictures/calculate.jpg");
    EXPECT_FALSE(image.colorSpace().isValid());
    EXPECT_EQ(image.pixelColor(10, 20), kAccent);
}

// The window icon (the resource) and the icon theme's sizes (installed from
// resources/): PNGs of colour type 2, RGB without alpha, every pixel opaque
// as Qt gives them to the windows and the desktop.
TEST(ApplicationIcon, IsRgbWithoutAlphaAtEachSize)
{
    const struct {
        QString path;
        unsigned size;
    } icons[] = {
        {QStringLiteral(":/pictures/MAINICON.png"), 48},
        {QStringLiteral(RECHNER_RESOURCES_DIR "/MAINICON.png"), 48},
        {QStringLiteral(RECHNER_RESOURCES_DIR "/MAINICON-64.png"), 64},
        {QStringLiteral(RECHNER_RESOURCES_DIR "/MAINICON-128.png"), 128},
        {QStringLiteral(RECHNER_RESOURCES_DIR "/MAINICON-256.png"), 256},
    };
    for (const auto &icon : icons) {
        SCOPED_TRACE(icon.path.toStdString());
        const QByteArray png = ReadResource(icon.path);
        ASSERT_GE(png.size(), 33);
        ASSERT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1A\n", 8));
        EXPECT_EQ(BE32(png, 16), icon.size);
        EXPECT_EQ(BE32(png, 20), icon.size);
        EXPECT_EQ(Byte(png, 24), 8u) << "bits per sample";
        EXPECT_EQ(Byte(png, 25), 2u) << "colour type 2: RGB, no alpha";
        EXPECT_FALSE(png.contains("tRNS")) << "no transparent colour either";
        const QImage read = QImage::fromData(png);
        ASSERT_EQ(read.size(), QSize(int(icon.size), int(icon.size)));
        EXPECT_FALSE(read.hasAlphaChannel());
    }
}

// --- Refused data ----------------------------------------------------------

QByteArray Header()
{
    return ReadResource(":/pictures/header.jpg");
}

qsizetype Find(const QByteArray &jpeg, const char *marker)
{
    return jpeg.indexOf(QByteArray(marker, 2));
}

// Data the reader refuses. Damage that libjpeg only warns about (a scan cut
// short, a stray marker inside it) decodes, with grey where data is missing.
struct BrokenData {
    const char *name;
    std::function<QByteArray()> make;
};

const BrokenData kBrokenData[] = {
    {"Empty", [] { return QByteArray(); }},
    {"NotAJpeg", [] { return ReadResource(":/pictures/MAINICON.png"); }},
    {"TruncatedInTheHeader", [] { return Header().left(300); }},
    {"ZeroSamplingFactor",
     [] {
         QByteArray jpeg = Header();
         const qsizetype sof = Find(jpeg, "\xFF\xC0");
         jpeg[sof + 2 + 2 + 6 + 1] = '\0';  // first component's sampling byte
         return jpeg;
     }},
};

void PrintTo(const BrokenData &p, std::ostream *os)
{
    *os << p.name;
}

class BrokenDataTest : public testing::TestWithParam<BrokenData> {};

// The data goes to a file named as the header picture: LoadPicture reads a
// file's path as it reads a resource.
TEST_P(BrokenDataTest, ThrowsWithTheUsersMessageAndTheReasonApart)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("header.jpg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray data = GetParam().make();
        ASSERT_EQ(file.write(data), data.size());
    }
    std::optional<std::string> message, detail;
    try {
        const QImage image = ui::LoadPicture(path);
        ADD_FAILURE() << "decoded to " << image.width() << "x" << image.height();
    } catch (const ui::PictureError &e) {
        message = e.what();
        detail = e.detail();
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, "Das Titelbild des Rechners kann nicht gelesen werden");
    const std::string source = path.toStdString() + ": ";
    EXPECT_EQ(detail->rfind(source, 0), 0u) << *detail;
    EXPECT_GT(detail->size(), source.size()) << "a reason";
    EXPECT_EQ(detail->find("Ressource fehlt"), std::string::npos) << *detail;
}

INSTANTIATE_TEST_SUITE_P(Decoder, BrokenDataTest, testing::ValuesIn(kBrokenData),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LoadPicture, MissingResourceThrowsNamingItsPartAndKeepingThePathApart)
{
    const struct {
        const char *path;
        const char *message;
    } cases[] = {
        {":/pictures/missing.jpg", "Ein Bild des Rechners kann nicht gelesen werden"},
        {":/missing/header.jpg", "Das Titelbild des Rechners kann nicht gelesen werden"},
        {":/missing/calculate.jpg", "Das Bild „berechnen“ kann nicht gelesen werden"},
        {":/missing/information.jpg", "Das Bild für die Informationen zu den Pflegestufen kann nicht gelesen werden"},
    };
    for (const auto &c : cases) {
        try {
            ui::LoadPicture(c.path);
            ADD_FAILURE() << "no exception for " << c.path;
        } catch (const ui::PictureError &e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.detail(), std::string(c.path) + ": die Ressource fehlt");
        }
    }
}

}  // namespace
