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
#include <QPolygonF>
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
    PutBE32(tiff, 8);  // IFD0 follows the header
    constexpr quint32 kEntries = 5;
    constexpr quint32 kData = 8 + 2 + kEntries * 12 + 4;  // first byte after IFD0
    PutBE16(tiff, kEntries);
    auto entry = [&tiff](unsigned tag, unsigned type, quint32 count, quint32 value) {
        PutBE16(tiff, tag);
        PutBE16(tiff, type);
        PutBE32(tiff, count);
        PutBE32(tiff, value);
    };
    // Tags in ascending order; a SHORT value sits left-justified in the field.
    entry(0x0112, 3, 1, 1u << 16);                               // Orientation: top-left
    entry(0x011A, 5, 1, kData);                                  // XResolution
    entry(0x011B, 5, 1, kData + 8);                              // YResolution
    entry(0x0128, 3, 1, 2u << 16);                               // ResolutionUnit: inch
    entry(0x0131, 2, quint32(software.size() + 1), kData + 16);  // Software
    PutBE32(tiff, 0);                                            // no IFD1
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
    const QByteArray packet = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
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
    resource.append("\0\0", 2);  // empty Pascal name, padded to even length
    PutBE32(resource, quint32(iptc.size()));
    resource.append(iptc);
    if (iptc.size() % 2 != 0)
        resource.append('\0');  // resource data is padded to even length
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
        PutBE32(t, 0);                   // Unicode language code
        PutBE32(t, 0);                   // Unicode count
        PutBE16(t, 0);                   // ScriptCode code
        t.append('\0');                  // ScriptCode count
        t.append(QByteArray(67, '\0'));  // Macintosh description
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
    PutBE16(curve, 0x0233);  // u8Fixed8 2.2 (2 + 51/256)
    PutBE16(curve, 0);       // pad to a multiple of four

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
    SetBE32(header, 4, 0);           // preferred CMM: none
    SetBE32(header, 8, 0x02100000);  // version 2.1.0
    header.replace(12, 4, "mntr");
    header.replace(16, 4, "RGB ");
    header.replace(20, 4, "XYZ ");
    const unsigned date[6] = {2024, 1, 1, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        header[24 + 2 * i] = char(date[i] >> 8);
        header[25 + 2 * i] = char(date[i]);
    }
    header.replace(36, 4, "acsp");
    SetBE32(header, 64, 0);               // perceptual intent
    SetBE32(header, 68, s15f16(0.9642));  // PCS illuminant D50
    SetBE32(header, 72, s15f16(1.0));
    SetBE32(header, 76, s15f16(0.8249));

    QByteArray table;
    PutBE32(table, kTagCount);
    QByteArray data;
    const quint32 dataStart = 128 + 4 + 12 * kTagCount;
    for (const Tag &tag : tags) {
        while (data.size() % 4 != 0)
            data.append('\0');  // each tag starts on a four-byte boundary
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
    s.append(char(1));  // chunk 1
    s.append(char(1));  // of 1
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
    const QByteArray segments[] = {ExifSegment(), XmpSegment(title), IccSegment(), PhotoshopSegment(title.toUtf8())};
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
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = 300;
    cinfo.Y_density = 300;

    jpeg_start_compress(&cinfo, TRUE);  // writes SOI and the JFIF APP0
    for (int i = 0; i < 4; ++i)
        jpeg_write_marker(&cinfo, markers[i], reinterpret_cast<const JOCTET *>(segments[i].constData()),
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

    const QRectF button(1, 3, 98, 29);  // rows 3..31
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
                throw std::runtime_error("calculate.jpg: the block at (8, 16) is no longer flat accent: pixel "
                                         + std::to_string(x) + "," + std::to_string(y) + " = "
                                         + image.pixelColor(x, y).name().toStdString());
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
    p.drawEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius + 1, radius * 1.56, radius * 1.05));

    p.setFont(Font("Liberation Serif", 24, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius + 1, 2 * radius, 2 * radius), Qt::AlignCenter, "i");
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The application icon, 48 x 48 and larger for the desktop, RGB without alpha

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

// The icon at size x size pixels. It is designed on a 48 x 48 grid; larger
// sizes draw the same heart scaled up, on brushed metal with streaks one
// pixel fine. The 48 x 48 icon is drawn exactly as it always was.
QImage IconPicture(int size)
{
    QImage image = Canvas(size, size, QColor(150, 152, 156));
    std::mt19937 random(48);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // Brushed metal: fine horizontal streaks, a light diagonal band from the
    // lower left to the upper right, darker corners. The streaks of the
    // 48 x 48 grid are always drawn from the heart's random sequence, so
    // that the heart comes out the same at every size; a larger icon has
    // its own streaks, from a sequence seeded with its size.
    auto streaks = [&unit](std::mt19937 &from, int n) {
        std::vector<double> streak(size_t(n) * size_t(n));
        for (int y = 0; y < n; ++y) {
            double run = unit(from) - 0.5;
            for (int x = 0; x < n; ++x) {
                run = 0.85 * run + 0.15 * (unit(from) - 0.5) * 2.0;
                streak[size_t(y * n + x)] = run;
            }
        }
        return streak;
    };
    std::vector<double> streak = streaks(random, 48);
    if (size != 48) {
        std::mt19937 own{unsigned(size)};
        streak = streaks(own, size);
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            const double diagonal = (u - (1.0 - v));  // 0 on the band's axis
            const double band = std::exp(-diagonal * diagonal / 0.03);
            const double cx = u - 0.5;
            const double cy = v - 0.5;
            const double corner = std::pow(std::sqrt(cx * cx + cy * cy) / 0.7071, 3.0);
            double level = 138.0 + 70.0 * band - 60.0 * corner + 18.0 * streak[size_t(y * size + x)];
            level = std::clamp(level, 0.0, 255.0);
            const int g = int(std::lround(level));
            image.setPixelColor(x, y, QColor(std::clamp(g - 2, 0, 255), g, std::clamp(g + 4, 0, 255)));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (size != 48)
        p.scale(size / 48.0, size / 48.0);  // the 48 x 48 icon stays untransformed
    const QPointF top(24, 9);
    constexpr double kWidth = 36;
    constexpr double kHeight = 32;
    QPainterPath heart = HeartPath(top, kWidth, kHeight);

    // The lower-left flank, the same curve HeartPath draws there.
    QPainterPath flank(top + QPointF(-kWidth * 0.5, kHeight * 0.3));
    flank.cubicTo(top + QPointF(-kWidth * 0.5, kHeight * 0.6), top + QPointF(-kWidth * 0.15, kHeight * 0.75),
                  top + QPointF(0, kHeight));
    auto outward = [&flank](double t) {
        const double angle = flank.angleAtPercent(t) * M_PI / 180.0;
        return QPointF(std::sin(angle), std::cos(angle));  // left of the travel down the flank: outwards
    };

    // Frayed: the flank is torn into small notches...
    for (int i = 0; i < 16; ++i) {
        const double t = 0.12 + 0.8 * (i + unit(random)) / 16.0;
        const QPointF at = flank.pointAtPercent(t);
        const QPointF n = outward(t);
        const QPointF along(-n.y(), n.x());
        const double depth = 1.2 + 2.2 * unit(random);
        const double half = 0.5 + 0.7 * unit(random);
        QPainterPath notch;
        notch.moveTo(at + n * 1.0 + along * half);
        notch.lineTo(at - n * depth);
        notch.lineTo(at + n * 1.0 - along * half);
        notch.closeSubpath();
        heart = heart.subtracted(notch);
    }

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

    // ...and loose threads hang out of it, curling slightly downwards.
    for (int i = 0; i < 30; ++i) {
        const double t = 0.1 + 0.82 * unit(random);
        const QPointF at = flank.pointAtPercent(t);
        const QPointF n = outward(t);
        const QPointF along(-n.y(), n.x());
        const double length = 1.8 + 4.2 * unit(random);
        const double bend = (unit(random) - 0.5) * 2.5;
        const QPointF from = at - n * 1.2;
        const QPointF to = at + n * length + along * bend + QPointF(0, 0.6 * length * unit(random));
        QPainterPath thread(from);
        thread.quadTo(at + n * (length * 0.5) + along * (bend * 0.2), to);
        p.setBrush(Qt::NoBrush);
        // One draw per statement: the order of a call's arguments is the
        // compiler's choice. The width comes first, as the committed icon has it.
        const double width = 0.55 + 0.5 * unit(random);
        const QColor colour = Mix(kAccent, Qt::black, 0.25 * unit(random));
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(thread);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------
// The header picture, 350 x 200
//
// A flat illustration in place of a photograph: the publisher's word mark and
// brush-stroke heart at the top left; a young caregiver kneeling on the left,
// facing right, holding hands with an elderly woman who sits in a wheelchair
// on the right, both smiling; across the lower left the translucent strip
// with the program's name.

// A filled stroke along centre whose width swells from nothing to width and
// back, like a brush laid down and lifted.
QPainterPath BrushStroke(const QPainterPath &centre, double width, double taperIn = 0.35, double taperOut = 0.35)
{
    constexpr int kSteps = 48;
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const QPointF at = centre.pointAtPercent(t);
        const double angle = centre.angleAtPercent(t) * M_PI / 180.0;
        const QPointF normal(std::sin(angle), std::cos(angle));  // angleAtPercent runs counter-clockwise
        double w = 1.0;
        if (t < taperIn)
            w = std::sin(t / taperIn * M_PI / 2);
        else if (t > 1.0 - taperOut)
            w = std::sin((1.0 - t) / taperOut * M_PI / 2);
        const double half = 0.5 * width * std::max(w, 0.08);
        left << at + normal * half;
        right.prepend(at - normal * half);
    }
    QPainterPath stroke;
    stroke.addPolygon(left + right);
    stroke.closeSubpath();
    return stroke;
}

// Draws path filled with fill and outlined one pixel darker.
void Shape(QPainter &p, const QPainterPath &path, const QColor &fill, double outline = 0.9)
{
    p.setPen(QPen(fill.darker(135), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// A limb or a sleeve: a thick round-capped line along the points, outlined.
void Limb(QPainter &p, const QList<QPointF> &points, double width, const QColor &fill)
{
    QPainterPath path(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(fill.darker(135), width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A smiling closed eye, a curve bowed upwards.
void SmilingEye(QPainter &p, const QPointF &at, double width)
{
    QPainterPath eye(at + QPointF(-width / 2, 0.6));
    eye.quadTo(at + QPointF(0, -1.6), at + QPointF(width / 2, 0.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 40, 35), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(eye);
}

void Smile(QPainter &p, const QPointF &from, const QPointF &to, double depth)
{
    QPainterPath mouth(from);
    mouth.quadTo((from + to) / 2 + QPointF(0, depth), to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 60, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
}

void Cheek(QPainter &p, const QPointF &at)
{
    QRadialGradient blush(at, 3.2);
    blush.setColorAt(0, QColor(235, 120, 120, 120));
    blush.setColorAt(1, QColor(235, 120, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawEllipse(at, 3.2, 3.2);
}

void WordMark(QPainter &p)
{
    QFont serif = Font("Liberation Serif", 23, QFont::Bold);
    serif.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(serif);
    p.setPen(QColor(42, 42, 56));
    p.drawText(QPointF(11, 31), "QUENDRIS");
    const double end = 11 + QFontMetricsF(serif).horizontalAdvance("QUENDRIS");

    // The heart: two brush strokes from the dip at the top down to the point,
    // the right one overshooting a little as a quick hand would.
    const double x = end + 21;
    const double top = 12;
    QPainterPath leftHalf(QPointF(x, top + 5));
    leftHalf.cubicTo(x - 4, top - 3, x - 14, top - 1, x - 12, top + 8);
    leftHalf.cubicTo(x - 10.5, top + 14, x - 4, top + 18, x + 0.5, top + 22);
    QPainterPath rightHalf(QPointF(x - 0.5, top + 5.5));
    rightHalf.cubicTo(x + 4, top - 3.5, x + 14.5, top - 1, x + 12, top + 8);
    rightHalf.cubicTo(x + 10, top + 14, x + 3, top + 19, x - 2, top + 23.5);

    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(BrushStroke(leftHalf, 4.6, 0.2, 0.45));
    p.drawPath(BrushStroke(rightHalf, 5.6, 0.15, 0.5));
    // Dry-brush streaks: thin paler lines inside the strokes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Mix(kAccent, Qt::white, 0.45), 0.5));
    p.drawPath(BrushStroke(rightHalf, 1.2, 0.3, 0.6).translated(0.6, 0.3));
}

// The parts of the wheelchair behind the woman: far wheel, frame, cushions,
// front caster.
void WheelchairBehind(QPainter &p, QPointF rearHub, double radius)
{
    const QColor frame(96, 104, 118);
    p.setPen(QPen(QColor(150, 152, 160), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rearHub + QPointF(7, -2), radius - 1, radius - 1);

    // Seat rail, backrest, push handle, front post, leg rest and foot plate.
    p.setPen(QPen(frame, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath rails;
    rails.moveTo(rearHub + QPointF(14, -62));  // handle grip
    rails.lineTo(rearHub + QPointF(5, -64));
    rails.lineTo(rearHub + QPointF(4, -24));    // backrest post down to the seat
    rails.lineTo(rearHub + QPointF(-52, -24));  // seat rail
    rails.lineTo(rearHub + QPointF(-66, 22));   // front post and leg rest
    rails.lineTo(rearHub + QPointF(-80, 24));   // foot plate
    rails.moveTo(rearHub + QPointF(-48, -24));
    rails.lineTo(rearHub + QPointF(-62, 30));  // caster fork
    p.drawPath(rails);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 88));
    p.drawRoundedRect(QRectF(rearHub + QPointF(-54, -29), QSizeF(58, 6)), 2, 2);
    p.drawRoundedRect(QRectF(rearHub + QPointF(-2, -62), QSizeF(6, 40)), 2, 2);

    p.setBrush(QColor(58, 58, 64));
    p.drawEllipse(rearHub + QPointF(-62, 33), 6, 6);
    p.setBrush(QColor(180, 184, 192));
    p.drawEllipse(rearHub + QPointF(-62, 33), 2, 2);
}

// The near armrest and rear wheel, in front of the woman.
void WheelchairInFront(QPainter &p, QPointF rearHub, double radius)
{
    const QColor frame(96, 104, 118);
    p.setPen(QPen(frame, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(rearHub + QPointF(-38, -40), rearHub + QPointF(4, -40));
    p.drawLine(rearHub + QPointF(-34, -40), rearHub + QPointF(-34, -24));
    p.drawLine(rearHub + QPointF(4, -40), rearHub + QPointF(0, 0));

    p.setPen(QPen(QColor(58, 58, 64), 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rearHub, radius, radius);
    p.setPen(QPen(QColor(200, 204, 212), 1.4));
    p.drawEllipse(rearHub, radius - 3, radius - 3);
    p.setPen(QPen(QColor(160, 166, 176), 1.6));
    p.drawEllipse(rearHub, radius - 7, radius - 7);  // push rim
    p.setPen(QPen(QColor(175, 180, 188, 200), 0.6));
    for (int i = 0; i < 18; ++i) {
        const double a = i * M_PI / 9;
        p.drawLine(rearHub, rearHub + QPointF(std::cos(a), std::sin(a)) * (radius - 3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 126, 138));
    p.drawEllipse(rearHub, 3.2, 3.2);
}

void ElderlyWoman(QPainter &p)
{
    const QColor skin(246, 208, 184);
    const QColor cardigan(150, 124, 182);
    const QColor skirt(92, 104, 138);
    const QColor hair(232, 232, 238);

    // Lower legs and shoes, down to the foot plate.
    Limb(p, {{243, 128}, {236, 152}, {233, 168}}, 8.0, QColor(226, 196, 180));  // stockings
    Shape(
        p,
        [] {
            QPainterPath shoe(QPointF(238, 166));
            shoe.cubicTo(239, 172, 236, 174, 232, 174);
            shoe.lineTo(221, 174);
            shoe.cubicTo(218, 174, 219, 168, 224, 167);
            shoe.closeSubpath();
            return shoe;
        }(),
        QColor(96, 66, 62));
    // Skirt over the thighs and knees.
    Shape(
        p,
        [] {
            QPainterPath lap(QPointF(290, 104));
            lap.cubicTo(292, 118, 288, 126, 278, 128);
            lap.lineTo(244, 134);
            lap.cubicTo(236, 134, 234, 122, 242, 118);
            lap.lineTo(270, 108);
            lap.closeSubpath();
            return lap;
        }(),
        skirt);
    // A knitted blanket over the knees, accent-striped.
    const QPainterPath blanket = [] {
        QPainterPath b(QPointF(268, 112));
        b.cubicTo(262, 126, 262, 140, 264, 146);
        b.lineTo(236, 146);
        b.cubicTo(234, 136, 236, 126, 242, 118);
        b.closeSubpath();
        return b;
    }();
    Shape(p, blanket, QColor(244, 232, 212));
    p.save();
    p.setClipPath(blanket);
    p.setPen(QPen(Mix(kAccent, Qt::white, 0.35), 2.0));
    for (int y = 122; y < 148; y += 7)
        p.drawLine(QPointF(230, y), QPointF(272, y - 3));
    p.restore();

    // Torso in the cardigan, slightly leaning towards the caregiver.
    Shape(
        p,
        [] {
            QPainterPath body(QPointF(270, 80));
            body.cubicTo(280, 76, 292, 80, 294, 92);
            body.cubicTo(296, 104, 295, 114, 290, 122);
            body.lineTo(262, 122);
            body.cubicTo(258, 108, 260, 88, 270, 80);
            body.closeSubpath();
            return body;
        }(),
        cardigan);
    // Blouse collar.
    Shape(
        p,
        [] {
            QPainterPath collar(QPointF(268, 81));
            collar.lineTo(276, 79);
            collar.lineTo(273, 90);
            collar.closeSubpath();
            return collar;
        }(),
        QColor(250, 250, 252), 0.6);

    // Neck and head, facing left.
    Limb(p, {{272, 76}, {272, 80}}, 6.0, skin);
    const QPointF head(270, 64);
    Shape(
        p,
        [head] {
            QPainterPath face;
            face.addEllipse(head, 11.5, 12.5);
            return face;
        }(),
        skin);
    // Nose.
    p.setPen(QPen(skin.darker(125), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head + QPointF(-12.5, -1.5), QSizeF(4, 5)), 90 * 16, 180 * 16);
    // Hair: soft white curls, a bun at the back (right).
    p.setPen(QPen(QColor(188, 188, 198), 0.8));
    p.setBrush(hair);
    p.drawEllipse(head + QPointF(11, -6), 5.5, 5.5);
    QPainterPath curls;
    curls.moveTo(head + QPointF(-10, -5));
    curls.cubicTo(head + QPointF(-10, -15), head + QPointF(2, -18), head + QPointF(9, -12));
    curls.cubicTo(head + QPointF(14, -8), head + QPointF(13, 4), head + QPointF(9, 8));
    curls.cubicTo(head + QPointF(6, 3), head + QPointF(5, -2), head + QPointF(2, -5));
    curls.cubicTo(head + QPointF(-2, -6), head + QPointF(-7, -4), head + QPointF(-10, -5));
    curls.closeSubpath();
    p.drawPath(curls);
    for (const QPointF &c : {QPointF(-7, -9), QPointF(-2, -12.5), QPointF(4, -12), QPointF(9, -6)}) {
        p.drawArc(QRectF(head + c - QPointF(2.5, 2.5), QSizeF(5, 5)), 20 * 16, 140 * 16);
    }
    // Ear.
    Shape(
        p,
        [head] {
            QPainterPath ear;
            ear.addEllipse(head + QPointF(3.5, 0.5), 2.2, 3.2);
            return ear;
        }(),
        skin, 0.7);
    // Glasses, eye, smile, cheek.
    p.setPen(QPen(QColor(120, 90, 80), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head + QPointF(-6.5, -1.5), 3.2, 2.8);
    p.drawLine(head + QPointF(-3.3, -1.8), head + QPointF(3, -2));
    SmilingEye(p, head + QPointF(-6.5, -1.5), 3.0);
    Smile(p, head + QPointF(-9.5, 5.5), head + QPointF(-3.5, 6.2), 2.6);
    Cheek(p, head + QPointF(-4, 3));
}

// Her near arm, over the armrest, reaching forward to the joined hands.
void ElderlyWomansArm(QPainter &p)
{
    Limb(p, {{283, 90}, {276, 110}, {248, 112}}, 7.5, QColor(150, 124, 182));
}

void Caregiver(QPainter &p)
{
    const QColor skin(232, 182, 146);
    const QColor scrubs(64, 158, 168);
    const QColor trousers(46, 118, 132);
    const QColor hair(96, 60, 42);
    const QColor sneaker(246, 246, 250);

    // Kneeling on the left knee: that shin lies on the floor behind her,
    // the right foot stands in front with the knee up.
    Limb(p, {{176, 136}, {166, 178}, {142, 181}}, 11.0, trousers.darker(110));  // far leg
    Shape(
        p,
        [] {
            QPainterPath shoe(QPointF(146, 176));
            shoe.cubicTo(140, 175, 132, 178, 132, 183);
            shoe.lineTo(146, 184);
            shoe.closeSubpath();
            return shoe;
        }(),
        sneaker);
    Limb(p, {{180, 138}, {212, 136}, {214, 176}}, 11.5, trousers);  // near leg
    Shape(
        p,
        [] {
            QPainterPath shoe(QPointF(208, 176));
            shoe.cubicTo(208, 184, 212, 184, 226, 184);
            shoe.cubicTo(228, 180, 224, 176, 218, 175);
            shoe.closeSubpath();
            return shoe;
        }(),
        sneaker);

    // Scrub top: torso leaning a little forward.
    Shape(
        p,
        [] {
            QPainterPath top(QPointF(182, 92));
            top.cubicTo(192, 88, 202, 92, 204, 102);
            top.cubicTo(206, 116, 200, 132, 194, 142);
            top.lineTo(170, 142);
            top.cubicTo(166, 126, 168, 100, 182, 92);
            top.closeSubpath();
            return top;
        }(),
        scrubs);
    // V-neck and a pocket line.
    p.setPen(QPen(scrubs.darker(140), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(236, 190, 156));
    QPainterPath neck(QPointF(190, 91));
    neck.lineTo(196, 101);
    neck.lineTo(199, 93);
    p.drawPath(neck);
    p.drawLine(QPointF(174, 120), QPointF(186, 120));

    // Head, facing right, tilted towards the woman.
    Limb(p, {{193, 86}, {194, 92}}, 6.5, skin);
    const QPointF head(194, 74);
    Shape(
        p,
        [head] {
            QPainterPath face;
            face.addEllipse(head, 11.5, 12.5);
            return face;
        }(),
        skin);
    // Hair: a side part, the fringe swept to the front, a ponytail behind.
    p.setPen(QPen(hair.darker(130), 0.8));
    p.setBrush(hair);
    QPainterPath ponytail(head + QPointF(-9, -6));
    ponytail.cubicTo(head + QPointF(-20, -6), head + QPointF(-22, 8), head + QPointF(-17, 18));
    ponytail.cubicTo(head + QPointF(-15, 10), head + QPointF(-13, 2), head + QPointF(-8, 0));
    ponytail.closeSubpath();
    p.drawPath(ponytail);
    QPainterPath cap(head + QPointF(-11.5, 3));
    cap.cubicTo(head + QPointF(-13, -12), head + QPointF(2, -18), head + QPointF(10.5, -6));
    cap.cubicTo(head + QPointF(12, -3), head + QPointF(11.5, -1), head + QPointF(11, 0));
    cap.cubicTo(head + QPointF(6, -6), head + QPointF(0, -7), head + QPointF(-4, -4));
    cap.cubicTo(head + QPointF(-6, -1), head + QPointF(-7, 3), head + QPointF(-8, 6));
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(QColor(236, 110, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(head + QPointF(-11, -3), 2.2, 2.2);  // hair tie
    // Ear, eye, nose, smile, cheek.
    Shape(
        p,
        [head] {
            QPainterPath ear;
            ear.addEllipse(head + QPointF(-4, 1), 2.2, 3.2);
            return ear;
        }(),
        skin, 0.7);
    SmilingEye(p, head + QPointF(6, -1), 3.2);
    p.setPen(QPen(QColor(80, 50, 40), 0.8));
    p.drawLine(head + QPointF(4.5, -4.5), head + QPointF(8, -4));  // brow
    p.setPen(QPen(skin.darker(125), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head + QPointF(8.5, -0.5), QSizeF(4, 5)), 270 * 16, 180 * 16);
    Smile(p, head + QPointF(4, 6), head + QPointF(9.5, 5.5), 2.8);
    Cheek(p, head + QPointF(3.5, 3));

    // Both arms forward; her hands close around the woman's hand.
    Limb(p, {{186, 98}, {198, 120}, {226, 114}}, 7.0, scrubs);  // sleeve and forearm
    Limb(p, {{210, 117.5}, {226, 114}}, 5.0, skin);
}

void JoinedHands(QPainter &p)
{
    const QColor carer(232, 182, 146);
    const QColor woman(246, 208, 184);
    // The woman's hand, resting on the caregiver's.
    Shape(
        p,
        [] {
            QPainterPath hand;
            hand.addRoundedRect(QRectF(228, 108, 12, 8), 4, 4);
            return hand;
        }(),
        carer, 0.8);
    Shape(
        p,
        [] {
            QPainterPath hand(QPointF(250, 109));
            hand.cubicTo(242, 106, 232, 106, 228, 110);
            hand.cubicTo(226, 113, 230, 115, 236, 115);
            hand.lineTo(250, 116);
            hand.closeSubpath();
            return hand;
        }(),
        woman, 0.8);
    // The caregiver's other hand laid over both.
    Shape(
        p,
        [] {
            QPainterPath hand(QPointF(224, 104));
            hand.cubicTo(230, 101, 238, 102, 240, 106);
            hand.cubicTo(241, 109, 236, 110, 230, 110);
            hand.cubicTo(226, 110, 222, 108, 224, 104);
            hand.closeSubpath();
            return hand;
        }(),
        carer, 0.8);
    Limb(p, {{200, 102}, {214, 104}, {225, 105}}, 6.5, QColor(64, 158, 168));  // far sleeve
}

QImage HeaderPicture()
{
    QImage image = Canvas(350, 200, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // White in the middle, shading to light grey at the edges.
    QRadialGradient backdrop(QPointF(210, 100), 230);
    backdrop.setColorAt(0.0, Qt::white);
    backdrop.setColorAt(0.5, Qt::white);
    backdrop.setColorAt(1.0, QColor(212, 213, 218));
    p.fillRect(image.rect(), backdrop);

    // A soft floor shadow under the two.
    QRadialGradient floor(QPointF(240, 186), 100);
    floor.setColorAt(0, QColor(0, 0, 0, 40));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.save();
    p.translate(240, 186);
    p.scale(1.0, 0.12);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.restore();

    // A pale accent disc behind the two holds the scene together.
    QRadialGradient halo(QPointF(238, 112), 92);
    halo.setColorAt(0, Mix(kAccent, Qt::white, 0.89));
    halo.setColorAt(0.8, Mix(kAccent, Qt::white, 0.92));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(238, 112), 92, 84);

    const QPointF rearHub(300, 152);
    WheelchairBehind(p, rearHub, 36);
    ElderlyWoman(p);
    WheelchairInFront(p, rearHub, 36);
    ElderlyWomansArm(p);
    Caregiver(p);
    JoinedHands(p);
    WordMark(p);

    // The name strip.
    p.fillRect(QRectF(0, 156, 262, 35), QColor(250, 250, 252, 185));
    p.setFont(Font("Liberation Sans", 22, QFont::Bold));
    p.setPen(Qt::black);
    p.drawText(QRectF(12, 156, 240, 35), Qt::AlignVCenter | Qt::AlignLeft, "Talvento V4");
    p.end();
    return image;
}

void PutLE16(QByteArray &b, unsigned v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void PutLE32(QByteArray &b, quint32 v)
{
    PutLE16(b, v & 0xFFFF);
    PutLE16(b, v >> 16);
}

// The icon as a Windows icon file: one 24-bit image, bottom-up rows of
// blue, green, red, then an all-zero AND mask (every pixel opaque).
void WriteIco(const QImage &icon, const QString &path)
{
    const QImage rgb = icon.convertToFormat(QImage::Format_RGB888);
    const int size = rgb.width();
    const int rowBytes = (size * 3 + 3) / 4 * 4;
    const int maskBytes = (size + 31) / 32 * 4;
    const quint32 imageBytes = 40 + quint32(size) * quint32(rowBytes + maskBytes);
    QByteArray b;
    PutLE16(b, 0);  // reserved
    PutLE16(b, 1);  // type: icon
    PutLE16(b, 1);  // one image
    b.append(char(size)).append(char(size)).append(char(0)).append(char(0));
    PutLE16(b, 1);   // colour planes
    PutLE16(b, 24);  // bits per pixel
    PutLE32(b, imageBytes);
    PutLE32(b, 22);  // the image follows this directory
    PutLE32(b, 40);  // BITMAPINFOHEADER
    PutLE32(b, quint32(size));
    PutLE32(b, quint32(size) * 2);  // XOR image and AND mask
    PutLE16(b, 1);
    PutLE16(b, 24);
    for (int i = 0; i < 6; ++i)
        PutLE32(b, 0);  // no compression, sizes and palette unused
    for (int y = size - 1; y >= 0; --y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < size; ++x)
            b.append(char(line[3 * x + 2])).append(char(line[3 * x + 1])).append(char(line[3 * x]));
        b.append(QByteArray(rowBytes - size * 3, '\0'));
    }
    b.append(QByteArray(size * maskBytes, '\0'));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(b) != b.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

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
        const QImage icon = IconPicture(48);
        WriteIco(icon, out.filePath("MAINICON.ico"));
        // The same pixels for the desktop's icon theme, and the larger sizes
        // that software centres ask for.
        if (!icon.save(out.filePath("MAINICON.png"), "PNG"))
            throw std::runtime_error("cannot write MAINICON.png");
        for (const int size : {64, 128, 256}) {
            const QString name = QStringLiteral("MAINICON-%1.png").arg(size);
            if (!IconPicture(size).save(out.filePath(name), "PNG"))
                throw std::runtime_error("cannot write " + name.toStdString());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
