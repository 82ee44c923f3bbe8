#include "ui/pictures/Jpeg.h"

#include <QFile>
#include <QResource>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstring>

#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces (JCS_EXT_*) are needed"
#endif

namespace ui {
namespace {

// The pictures are a few hundred pixels wide; anything far larger is a damaged
// header, and refusing it keeps a bogus size from allocating gigabytes.
constexpr JDIMENSION kMaxSide = 8192;
constexpr unsigned long long kMaxPixels = 16ULL * 1024 * 1024;

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Ours jumps back into Decompress(); every warning is routed there as well, so
// that truncated or damaged data is a failure rather than a grey picture.
struct ErrorManager {
    jpeg_error_mgr pub;  // first member: libjpeg sees a jpeg_error_mgr *
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    auto *manager = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// msg_level -1 is a warning (corrupt data, premature end); higher levels are
// trace messages, which we neither print nor keep.
void EmitMessage(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0)
        ErrorExit(cinfo);
}

// Nothing is logged: libjpeg's default would write to stderr.
void OutputMessage(j_common_ptr) {}

// Everything Decompress() touches lives here, outside its frame, so that a
// longjmp out of libjpeg abandons no object with a destructor.
struct Decoding {
    const unsigned char *data = nullptr;
    unsigned long size = 0;
    QImage *image = nullptr;  // receives the pixels
    jpeg_decompress_struct cinfo;
    ErrorManager error;
    bool tooLarge = false;
};

// Kept out of Decompress(): the temporary QImage is built and destroyed in this
// frame, while libjpeg is not running.
bool AllocateImage(Decoding *d) noexcept
{
    const JDIMENSION width = d->cinfo.output_width;
    const JDIMENSION height = d->cinfo.output_height;
    if (width > kMaxSide || height > kMaxSide || static_cast<unsigned long long>(width) * height > kMaxPixels) {
        d->tooLarge = true;
        return false;
    }
    *d->image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    return !d->image->isNull();
}

// The setjmp frame. It holds no C++ object with a destructor (only the pointer
// d, which is not changed after setjmp), so leaving it by longjmp is defined.
bool Decompress(Decoding *d)
{
    std::memset(&d->cinfo, 0, sizeof d->cinfo);
    d->cinfo.err = jpeg_std_error(&d->error.pub);
    d->error.pub.error_exit = ErrorExit;
    d->error.pub.emit_message = EmitMessage;
    d->error.pub.output_message = OutputMessage;
    d->error.message[0] = '\0';

    if (setjmp(d->error.jump)) {
        jpeg_destroy_decompress(&d->cinfo);  // safe on a zeroed or half-made struct
        return false;
    }

    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, d->data, d->size);  // fails on empty input
    jpeg_read_header(&d->cinfo, TRUE);
    // Stored values, converted from YCbCr only, written straight in the
    // layout of QImage::Format_RGB32 (0xffRRGGBB in native byte order; the
    // fourth byte is set to 0xff), which the window's backing store has, so
    // that painting is a plain copy.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    d->cinfo.out_color_space = JCS_EXT_BGRX;
#else
    d->cinfo.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&d->cinfo);
    if (!AllocateImage(d)) {
        jpeg_destroy_decompress(&d->cinfo);
        return false;
    }
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        JSAMPROW row = d->image->scanLine(static_cast<int>(d->cinfo.output_scanline));
        jpeg_read_scanlines(&d->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d->cinfo);  // reads to EOI: damage after the last row still counts
    jpeg_destroy_decompress(&d->cinfo);
    return true;
}

// subject names the picture for the user, source for a log.
[[noreturn]] void Fail(const QString &subject, const QString &source, const QString &reason)
{
    throw PictureError(QStringLiteral("%1 kann nicht gelesen werden").arg(subject).toStdString(),
                       QStringLiteral("%1: %2").arg(source, reason).toStdString());
}

// The picture's part in the calculator window, in the user's words.
QString PictureRole(const QString &resourcePath)
{
    const QString name = resourcePath.section(QLatin1Char('/'), -1);
    if (name == QLatin1String("header.jpg"))
        return QStringLiteral("Das Titelbild des Rechners");
    if (name == QLatin1String("calculate.jpg"))
        return QStringLiteral("Das Bild „berechnen“");
    if (name == QLatin1String("information.jpg"))
        return QStringLiteral("Das Bild für die Informationen zu den Pflegestufen");
    return QStringLiteral("Ein Bild des Rechners");
}

QImage Decode(QByteArrayView data, const QString &subject, const QString &source)
{
    QImage image;
    Decoding d;
    d.data = reinterpret_cast<const unsigned char *>(data.data());
    d.size = static_cast<unsigned long>(data.size());
    d.image = &image;
    if (!Decompress(&d)) {
        if (d.error.message[0] != '\0')
            Fail(subject, source, QString::fromLocal8Bit(d.error.message));
        if (d.tooLarge)
            Fail(subject, source, QStringLiteral("das Bild ist zu groß"));
        Fail(subject, source, QStringLiteral("kein Speicher für das Bild"));
    }
    return image;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data)
{
    return Decode(data, QStringLiteral("Das JPEG-Bild"), QStringLiteral("JPEG"));
}

QImage LoadPicture(const QString &resourcePath)
{
    const QString subject = PictureRole(resourcePath);
    // Stored uncompressed, as JPEG data is, the resource is decoded where it
    // lies in the program, without a copy on the heap.
    const QResource resource(resourcePath);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data() != nullptr)
        return Decode(QByteArrayView(resource.data(), resource.size()), subject, resourcePath);
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        Fail(subject, resourcePath, QStringLiteral("die Ressource fehlt"));
    const QByteArray bytes = file.readAll();
    return Decode(bytes, subject, resourcePath);
}

}  // namespace ui
