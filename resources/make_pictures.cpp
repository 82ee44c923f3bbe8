// Draws the calculator window's three pictures and the application icon, and
// writes them into the folder given as the only argument:
//
//     make pictures        (builds make_pictures, runs it on resources/)
//
// The JPEGs are encoded with libjpeg directly, so that their layout is ours:
// baseline (SOF0), JFIF 1.02 stamped 300 dpi, YCbCr without chroma
// subsampling, quality 100, followed by Exif, XMP, ICC-profile and Photoshop
// segments. The program reads none of those segments; they are there because
// the pictures have always carried them.
//
// The drawing is deterministic (fixed random seeds, fonts from
// fonts-liberation), so running it again reproduces the committed files.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

const QColor kAccent(207, 31, 106);

// ---------------------------------------------------------------------------
// Metadata segments

void PutBE16(QByteArray &b, unsigned v)
{
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
}

void PutBE32(QByteArray &b, quint32 v)
{
    PutBE16(b, v >> 16);
    PutBE16(b, v & 0xFFFF);
}

void SetBE32(QByteArray &b, qsizetype at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

// APP1 "Exif": a big-endian TIFF header and one IFD0 with orientation,
// resolution 300/1 dpi and the software that made the file.
QByteArray ExifSegment()
{
    const QByteArray software("Rechner make_pictures");
    QByteArray tiff("MM\0*", 4);
    PutBE32(tiff, 8);                              // IFD0 follows the header
    constexpr quint32 kEntries = 5;
    constexpr quint32 kData = 8 + 2 + kEntries * 12 + 4; // first byte after IFD0
    PutBE16(tiff, kEntries);
    auto entry = [&tiff](unsigned tag, unsigned type, quint32 count, quint32 value) {
        PutBE16(tiff, tag);
        PutBE16(tiff, type);
        PutBE32(tiff, count);
        PutBE32(tiff, value);
    };
    // Tags in ascending order; a SHORT value sits left-justified in the field.
    entry(0x0112, 3, 1, 1u << 16);                      // Orientation: top-left
    entry(0x011A, 5, 1, kData);                         // XResolution
    entry(0x011B, 5, 1, kData + 8);                     // YResolution
    entry(0x0128, 3, 1, 2u << 16);                      // ResolutionUnit: inch
    entry(0x0131, 2, quint32(software.size() + 1), kData + 16); // Software
    PutBE32(tiff, 0);                                   // no IFD1
    for (int i = 0; i < 2; ++i) {
        PutBE32(tiff, 300);
        PutBE32(tiff, 1);
    }
    tiff.append(software);
    tiff.append('\0');
    return QByteArray("Exif\0\0", 6) + tiff;
}

// APP1 XMP: the namespace string, then a small packet with title and tool.
QByteArray XmpSegment(const QString &title)
{
    const QByteArray packet =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\"\n"
        "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
        + title.toUtf8()
        + "</rdf:li></rdf:Alt></dc:title>\n"
          "   <xmp:CreatorTool>Rechner make_pictures</xmp:CreatorTool>\n"
          "  </rdf:Description>\n"
          " </rdf:RDF>\n"
          "</x:xmpmeta>\n"
          "<?xpacket end=\"w\"?>";
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet;
}

// APP13 "Photoshop 3.0": one 8BIM image resource 0x0404 holding IPTC-IIM
// records 2:00 (record version 4) and 2:05 (object name).
QByteArray PhotoshopSegment(const QByteArray &objectName)
{
    QByteArray iptc;
    iptc.append("\x1C\x02\x00", 3);
    PutBE16(iptc, 2);
    PutBE16(iptc, 4);
    iptc.append("\x1C\x02\x05", 3);
    PutBE16(iptc, unsigned(objectName.size()));
    iptc.append(objectName);

    QByteArray resource("8BIM");
    PutBE16(resource, 0x0404);
    resource.append("\0\0", 2);         // empty Pascal name, padded to even length
    PutBE32(resource, quint32(iptc.size()));
    resource.append(iptc);
    if (iptc.size() % 2 != 0)
        resource.append('\0');          // resource data is padded to even length
    return QByteArray("Photoshop 3.0\0", 14) + resource;
}

// A small ICC v2 display profile: sRGB primaries adapted to D50, a plain
// gamma 2.2 curve, and the tags a matrix/TRC RGB profile must have.
QByteArray IccProfile()
{
    auto s15f16 = [](double v) { return quint32(qint32(std::lround(v * 65536.0))); };
    auto xyzTag = [&](double x, double y, double z) {
        QByteArray t("XYZ \0\0\0\0", 8);
        PutBE32(t, s15f16(x));
        PutBE32(t, s15f16(y));
        PutBE32(t, s15f16(z));
        return t;
    };
    auto descTag = [](const QByteArray &text) {
        QByteArray t("desc\0\0\0\0", 8);
        PutBE32(t, quint32(text.size() + 1));
        t.append(text);
        t.append('\0');
        PutBE32(t, 0);                  // Unicode language code
        PutBE32(t, 0);                  // Unicode count
        PutBE16(t, 0);                  // ScriptCode code
        t.append('\0');                 // ScriptCode count
        t.append(QByteArray(67, '\0')); // Macintosh description
        return t;
    };
    auto textTag = [](const QByteArray &text) {
        QByteArray t("text\0\0\0\0", 8);
        t.append(text);
        t.append('\0');
        return t;
    };
    QByteArray curve("curv\0\0\0\0", 8);
    PutBE32(curve, 1);
    PutBE16(curve, 0x0233);             // u8Fixed8 2.2 (2 + 51/256)
    PutBE16(curve, 0);                  // pad to a multiple of four

    struct Tag {
        const char *signature;
        QByteArray data;
    };
    const Tag tags[] = {
        {"desc", descTag("Talvento RGB display")},
        {"cprt", textTag("No copyright, use freely")},
        {"wtpt", xyzTag(0.9505, 1.0, 1.0891)},
        {"rXYZ", xyzTag(0.4361, 0.2225, 0.0139)},
        {"gXYZ", xyzTag(0.3851, 0.7169, 0.0971)},
        {"bXYZ", xyzTag(0.1431, 0.0606, 0.7141)},
        {"rTRC", curve},
        {"gTRC", curve},
        {"bTRC", curve},
    };
    constexpr int kTagCount = int(sizeof tags / sizeof tags[0]);

    QByteArray header(128, '\0');
    SetBE32(header, 4, 0);                          // preferred CMM: none
    SetBE32(header, 8, 0x02100000);                 // version 2.1.0
    header.replace(12, 4, "mntr");
    header.replace(16, 4, "RGB ");
    header.replace(20, 4, "XYZ ");
    const unsigned date[6] = {2024, 1, 1, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        header[24 + 2 * i] = char(date[i] >> 8);
        header[25 + 2 * i] = char(date[i]);
    }
    header.replace(36, 4, "acsp");
    SetBE32(header, 64, 0);                         // perceptual intent
    SetBE32(header, 68, s15f16(0.9642));            // PCS illuminant D50
    SetBE32(header, 72, s15f16(1.0));
    SetBE32(header, 76, s15f16(0.8249));

    QByteArray table;
    PutBE32(table, kTagCount);
    QByteArray data;
    const quint32 dataStart = 128 + 4 + 12 * kTagCount;
    for (const Tag &tag : tags) {
        while (data.size() % 4 != 0)
            data.append('\0');          // each tag starts on a four-byte boundary
        table.append(tag.signature, 4);
        PutBE32(table, dataStart + quint32(data.size()));
        PutBE32(table, quint32(tag.data.size()));
        data.append(tag.data);
    }
    QByteArray profile = header + table + data;
    while (profile.size() % 4 != 0)
        profile.append('\0');
    SetBE32(profile, 0, quint32(profile.size()));
    return profile;
}

QByteArray IccSegment()
{
    QByteArray s("ICC_PROFILE\0", 12);
    s.append(char(1)); // chunk 1
    s.append(char(1)); // of 1
    return s + IccProfile();
}

// ---------------------------------------------------------------------------
// JPEG writing

struct WriteError {
    jpeg_error_mgr pub;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void WriteErrorExit(j_common_ptr cinfo)
{
    auto *e = reinterpret_cast<WriteError *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    // The generator is a build tool: a libjpeg failure ends it.
    std::fprintf(stderr, "make_pictures: libjpeg: %s\n", e->message);
    std::exit(1);
}

void WriteJpeg(const QImage &picture, const QString &path, const QString &title)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const QByteArray segments[] = {ExifSegment(), XmpSegment(title), IccSegment(),
                                   PhotoshopSegment(title.toUtf8())};
    const int markers[] = {JPEG_APP0 + 1, JPEG_APP0 + 1, JPEG_APP0 + 2, JPEG_APP0 + 13};

    jpeg_compress_struct cinfo;
    WriteError error;
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = WriteErrorExit;
    jpeg_create_compress(&cinfo);

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    // Quality 100 makes every quantiser 1, so a flat 8x8 block decodes to
    // exactly the colour it was drawn in; "baseline" keeps the tables 8-bit.
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = FALSE;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 2;
    cinfo.density_unit = 1; // dots per inch
    cinfo.X_density = 300;
    cinfo.Y_density = 300;

    jpeg_start_compress(&cinfo, TRUE); // writes SOI and the JFIF APP0
    for (int i = 0; i < 4; ++i)
        jpeg_write_marker(&cinfo, markers[i],
                          reinterpret_cast<const JOCTET *>(segments[i].constData()),
                          unsigned(segments[i].size()));
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// ---------------------------------------------------------------------------
// Drawing helpers

QFont Font(const QString &family, int pixelSize, int weight = QFont::Normal)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font missing (install fonts-liberation): " + family.toStdString());
    return font;
}

QColor Mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage Canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// ---------------------------------------------------------------------------
// The calculate picture, 100 x 35
//
// The button spans rows 3 to 31. Its upper half carries the gloss; the lower
// half is flat accent colour, and the 8x8 JPEG block at columns 8-15, rows
// 16-23 lies wholly inside it, left of the lettering. That block decodes to
// exactly (207, 31, 106): its pixel (10, 20) is the one the tests check.

QImage CalculatePicture()
{
    QImage image = Canvas(100, 35, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF button(1, 3, 98, 29); // rows 3..31
    QPainterPath outline;
    outline.addRoundedRect(button, 7, 7);

    p.fillPath(outline, kAccent);
    // Gloss: a pale band fading into the accent by the middle row.
    QPainterPath upper;
    upper.addRoundedRect(QRectF(2.5, 4, 95, 12), 6, 6);
    QLinearGradient gloss(0, 4, 0, 16);
    gloss.setColorAt(0, Mix(kAccent, Qt::white, 0.55));
    gloss.setColorAt(1, kAccent);
    p.fillPath(upper, gloss);
    // A darker rim along the bottom edge only.
    p.save();
    p.setClipPath(outline);
    QLinearGradient rim(0, 27, 0, 32);
    rim.setColorAt(0, kAccent);
    rim.setColorAt(1, Mix(kAccent, Qt::black, 0.35));
    p.fillRect(QRectF(0, 27, 100, 5), rim);
    p.restore();
    p.setPen(QPen(Mix(kAccent, Qt::black, 0.3), 1));
    p.drawPath(outline);

    // The word sits a little right of centre so that it clears the flat
    // block (columns 8-15) with a pixel to spare.
    p.setFont(Font("Liberation Sans", 14, QFont::Bold));
    const double width = QFontMetricsF(p.font()).horizontalAdvance("berechnen");
    const double left = std::max(17.0, 50.0 - width / 2);
    const QRectF textBox(left, 3, width + 2, 28);
    p.setPen(Mix(kAccent, Qt::black, 0.35));
    p.drawText(textBox.translated(0.8, 0.8), Qt::AlignCenter, "berechnen");
    p.setPen(Qt::white);
    p.drawText(textBox, Qt::AlignCenter, "berechnen");
    p.end();

    // The margin rows 33 and 34 stay near-white.
    for (int y = 33; y < 35; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, y, QColor(252, 252, 252));

    for (int y = 16; y < 24; ++y)
        for (int x = 8; x < 16; ++x)
            if (image.pixelColor(x, y) != kAccent)
                throw std::runtime_error("calculate.jpg: the block at (8, 16) is no longer flat accent: pixel " + std::to_string(x) + "," + std::to_string(y) + " = " + image.pixelColor(x, y).name().toStdString());
    return image;
}

// ---------------------------------------------------------------------------
// The information picture, 35 x 35

QImage InformationPicture()
{
    QImage image = Canvas(35, 35, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(16.5, 16.0);
    const double radius = 14.0;

    // Faint shadow, offset down and right.
    QRadialGradient shadow(centre + QPointF(1.5, 2.0), radius + 3);
    shadow.setColorAt(0.75, QColor(0, 0, 0, 60));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(1.5, 2.0), radius + 3, radius + 3);

    QRadialGradient body(centre + QPointF(-4, -5), radius * 1.6);
    body.setColorAt(0, Mix(kAccent, Qt::white, 0.25));
    body.setColorAt(0.55, kAccent);
    body.setColorAt(1, Mix(kAccent, Qt::black, 0.35));
    p.setBrush(body);
    p.setPen(QPen(Mix(kAccent, Qt::black, 0.35), 0.8));
    p.drawEllipse(centre, radius, radius);

    // Gloss over the upper half.
    QLinearGradient gloss(0, centre.y() - radius, 0, centre.y());
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius + 1, radius * 1.56,
                         radius * 1.05));

    p.setFont(Font("Liberation Serif", 24, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius + 1, 2 * radius, 2 * radius),
               Qt::AlignCenter, "i");
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The application icon, 48 x 48, RGB without alpha

QPainterPath HeartPath(const QPointF &topCentre, double w, double h)
{
    const double x = topCentre.x();
    const double y = topCentre.y();
    QPainterPath heart;
    heart.moveTo(x, y + h * 0.25);
    heart.cubicTo(x - w * 0.05, y - h * 0.05, x - w * 0.5, y - h * 0.1, x - w * 0.5, y + h * 0.3);
    heart.cubicTo(x - w * 0.5, y + h * 0.6, x - w * 0.15, y + h * 0.75, x, y + h);
    heart.cubicTo(x + w * 0.15, y + h * 0.75, x + w * 0.5, y + h * 0.6, x + w * 0.5, y + h * 0.3);
    heart.cubicTo(x + w * 0.5, y - h * 0.1, x + w * 0.05, y - h * 0.05, x, y + h * 0.25);
    heart.closeSubpath();
    return heart;
}

QImage IconPicture()
{
    QImage image = Canvas(48, 48, QColor(150, 152, 156));
    std::mt19937 random(48);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // Brushed metal: fine horizontal streaks, a light diagonal band from the
    // lower left to the upper right, darker corners.
    std::vector<double> streak(48 * 48);
    for (int y = 0; y < 48; ++y) {
        double run = unit(random) - 0.5;
        for (int x = 0; x < 48; ++x) {
            run = 0.85 * run + 0.15 * (unit(random) - 0.5) * 2.0;
            streak[size_t(y * 48 + x)] = run;
        }
    }
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const double u = (x + 0.5) / 48.0;
            const double v = (y + 0.5) / 48.0;
            const double diagonal = (u - (1.0 - v)); // 0 on the band's axis
            const double band = std::exp(-diagonal * diagonal / 0.03);
            const double cx = u - 0.5;
            const double cy = v - 0.5;
            const double corner = std::pow(std::sqrt(cx * cx + cy * cy) / 0.7071, 3.0);
            double level = 138.0 + 70.0 * band - 60.0 * corner + 18.0 * streak[size_t(y * 48 + x)];
            level = std::clamp(level, 0.0, 255.0);
            const int g = int(std::lround(level));
            image.setPixelColor(x, y, QColor(std::clamp(g - 2, 0, 255), g, std::clamp(g + 4, 0, 255)));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath heart = HeartPath(QPointF(24, 9), 36, 32);

    // Shadow under the heart.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 45, 70));
    p.drawPath(heart.translated(1.2, 1.5));

    QLinearGradient fill(14, 8, 34, 40);
    fill.setColorAt(0, Mix(kAccent, Qt::white, 0.25));
    fill.setColorAt(0.5, kAccent);
    fill.setColorAt(1, Mix(kAccent, Qt::black, 0.3));
    p.setBrush(fill);
    p.drawPath(heart);

    // The frayed lower-left edge: the outline there breaks up into fibres
    // pointing outwards, with a few loose flecks beyond.
    for (int i = 0; i < 26; ++i) {
        const double t = 0.25 + 0.55 * unit(random);       // along the lower-left curve
        // A point on the heart's left lower flank (second cubic, mirrored about nothing).
        const double a = t;
        const QPointF from = heart.pointAtPercent(0.25 + 0.2 * a);
        const double angle = 2.25 + 0.5 * (unit(random) - 0.5); // pointing down-left
        const double length = 2.0 + 4.5 * unit(random);
        const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
        QColor c = Mix(kAccent, Qt::black, 0.15 * unit(random));
        p.setPen(QPen(c, 0.6 + 0.7 * unit(random), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF at = heart.pointAtPercent(0.27 + 0.17 * unit(random));
        const double angle = 2.25 + 0.7 * (unit(random) - 0.5);
        const QPointF fleck = at + QPointF(std::cos(angle), std::sin(angle)) * (5.0 + 3.0 * unit(random));
        p.setBrush(Mix(kAccent, Qt::white, 0.1 * unit(random)));
        p.drawEllipse(fleck, 0.6, 0.6);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------
// The header picture, 350 x 200

QImage HeaderPicture()
{
    QImage image = Canvas(350, 200, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient backdrop(QPointF(215, 95), 240);
    backdrop.setColorAt(0.0, Qt::white);
    backdrop.setColorAt(0.45, Qt::white);
    backdrop.setColorAt(1.0, QColor(214, 214, 218));
    p.fillRect(image.rect(), backdrop);

    p.setFont(Font("Liberation Serif", 22, QFont::Bold));
    p.setPen(QColor(44, 44, 56));
    p.drawText(QPointF(10, 30), "QUENDRIS");

    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawPath(HeartPath(QPointF(145, 13), 20, 19));

    p.fillRect(QRectF(0, 156, 262, 35), QColor(255, 255, 255, 170));
    p.setFont(Font("Liberation Sans", 22, QFont::Bold));
    p.setPen(Qt::black);
    p.drawText(QRectF(12, 156, 250, 35), Qt::AlignVCenter | Qt::AlignLeft, "Talvento V4");
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    try {
        WriteJpeg(HeaderPicture(), out.filePath("header.jpg"), "Talvento V4 - Kopfbild");
        WriteJpeg(CalculatePicture(), out.filePath("calculate.jpg"), "Talvento V4 - berechnen");
        WriteJpeg(InformationPicture(), out.filePath("information.jpg"), "Talvento V4 - Information");
        if (!IconPicture().save(out.filePath("MAINICON.png"), "PNG"))
            throw std::runtime_error("cannot write MAINICON.png");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
