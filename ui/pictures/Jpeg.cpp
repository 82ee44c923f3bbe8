#include "ui/pictures/Jpeg.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>

namespace ui {
namespace {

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

}  // namespace

QImage LoadPicture(const QString &resourcePath)
{
    const QString subject = PictureRole(resourcePath);
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        Fail(subject, resourcePath, QStringLiteral("die Ressource fehlt"));
    QImageReader reader(&file, "jpeg");
    // The stored orientation and pixels, as they are.
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        Fail(subject, resourcePath, reader.errorString());
    // Drawn as stored: the pictures' accent colour is the texts'.
    image.setColorSpace(QColorSpace());
    return image;
}

}  // namespace ui
