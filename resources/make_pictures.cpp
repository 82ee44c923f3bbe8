// Renders the artwork of resources/*.svg into the files the program and the
// desktop take:
//
//     make_pictures SOURCE_DIR OUTPUT_DIR       (make pictures: both resources/)
//
// header.svg, calculate.svg and information.svg become baseline JPEGs (JFIF
// 1.02 stamped 300 dpi, YCbCr without chroma subsampling, quality 100) that
// carry Exif, XMP, ICC-profile and Photoshop segments; the program's reader
// skips them, and the tests show that it does. icon.svg becomes MAINICON.png
// at 48 x 48 and the larger PNGs of the desktop's icon theme. Every file is
// RGB without alpha, rendered over white.

#include <QByteArray>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace {

// Each segment as small as a reader that looks at it accepts: an Exif TIFF
// header with the one entry Orientation = top-left, a Photoshop resource
// block with an empty IPTC record, and an XMP packet (Xmp()).
const QByteArray kExif("Exif\0\0"
                       "MM\0*\0\0\0\x08"                     // big-endian TIFF, IFD0 at 8
                       "\0\x01"                              // one entry
                       "\x01\x12\0\x03\0\0\0\x01\0\x01\0\0"  // Orientation, SHORT, 1, value 1
                       "\0\0\0\0",                           // no IFD1
                       6 + 8 + 2 + 12 + 4);
const QByteArray kPhotoshop("Photoshop 3.0\0"
                            "8BIM\x04\x04\0\0\0\0\0\0",  // IPTC-NAA, no name, no data
                            14 + 12);

// What rendered and encoded the files, stamped into each (the XMP packet's
// CreatorTool, a PNG's Software text): GeneratedPicturesTest asks for
// the same bytes only from the same renderer.
QString Renderer()
{
    return QStringLiteral("Qt %1 QSvgRenderer, libjpeg-turbo %2.%3.%4")
        .arg(QLatin1String(qVersion()))
        .arg(LIBJPEG_TURBO_VERSION_NUMBER / 1000000)
        .arg(LIBJPEG_TURBO_VERSION_NUMBER / 1000 % 1000)
        .arg(LIBJPEG_TURBO_VERSION_NUMBER % 1000);
}

QByteArray Xmp()
{
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
           + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
             "<rdf:Description xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreatorTool=\""
           + Renderer().toUtf8() + "\"/></rdf:RDF></x:xmpmeta>";
}

// A display profile that differs from sRGB in its tone curve (gamma 2.2):
// were it applied, the accent colour of the pictures would no longer match
// the texts' exactly.
QByteArray IccProfile()
{
    return QColorSpace(QColorSpace::Primaries::SRgb, 2.2f).iccProfile();
}

struct WriteError {
    jpeg_error_mgr pub;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void WriteErrorExit(j_common_ptr cinfo)
{
    auto *e = reinterpret_cast<WriteError *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    // A build tool: a libjpeg failure ends it.
    std::fprintf(stderr, "make_pictures: libjpeg: %s\n", e->message);
    std::exit(1);
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteJpeg(const QImage &picture, const QString &path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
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
    // Quality 100 makes every quantiser 1, so that a flat 8 x 8 block decodes
    // to exactly the colour it was drawn in.
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.JFIF_minor_version = 2;
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = cinfo.Y_density = 300;

    jpeg_start_compress(&cinfo, TRUE);
    const auto marker = [&cinfo](int code, const QByteArray &data) {
        jpeg_write_marker(&cinfo, code, reinterpret_cast<const JOCTET *>(data.constData()), unsigned(data.size()));
    };
    marker(JPEG_APP0 + 1, kExif);
    marker(JPEG_APP0 + 1, Xmp());
    const QByteArray icc = IccProfile();
    jpeg_write_icc_profile(&cinfo, reinterpret_cast<const JOCTET *>(icc.constData()), unsigned(icc.size()));
    marker(JPEG_APP0 + 13, kPhotoshop);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    WriteFile(path, bytes);
}

// The SVG over white, without alpha, at its own size or scaled to size,
// stamped with the renderer.
QImage Render(const QString &svg, QSize size = {})
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw std::runtime_error("cannot read " + svg.toStdString());
    QImage image(size.isValid() ? size : renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setText(QStringLiteral("Software"), Renderer());
    return rgb;
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures <source folder> <output folder>\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    try {
        for (const char *name : {"header", "calculate", "information"})
            WriteJpeg(Render(source.filePath(name + QStringLiteral(".svg"))),
                      out.filePath(name + QStringLiteral(".jpg")));
        const QString icon = source.filePath(QStringLiteral("icon.svg"));
        if (!Render(icon).save(out.filePath(QStringLiteral("MAINICON.png"))))
            throw std::runtime_error("cannot write MAINICON.png");
        // The icon theme's larger sizes: a software centre lists a program
        // only with an icon of 64 x 64 or more.
        for (const int size : {64, 128, 256}) {
            const QString name = QStringLiteral("MAINICON-%1.png").arg(size);
            if (!Render(icon, QSize(size, size)).save(out.filePath(name)))
                throw std::runtime_error("cannot write " + name.toStdString());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
