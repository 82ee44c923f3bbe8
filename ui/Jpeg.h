#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <stdexcept>
#include <string>

namespace ui {

// A picture that cannot be turned into pixels: corrupt, truncated or empty
// JPEG data, data that is no JPEG at all, or a resource that does not exist.
// The message names the picture and, where libjpeg refused the data,
// carries libjpeg's own words.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string &message) : std::runtime_error(message) {}
};

// Decodes a JPEG image with libjpeg into an RGB32 QImage holding the stored
// pixel values as they are: no colour-profile conversion (ICC, Exif and the
// like are skipped) and no use of the density stamp. Every complaint of
// libjpeg, its warnings about premature end or corrupt data included, is a
// failure; a half-decoded picture is never returned.
// Throws PictureError.
QImage DecodeJpeg(QByteArrayView data);

// Reads the Qt resource at resourcePath (":/pictures/header.jpg") and decodes
// it with DecodeJpeg. The message of a failure names the resource, e.g.
// "Bild ':/pictures/header.jpg' kann nicht gelesen werden: Premature end of JPEG file".
// Throws PictureError.
QImage LoadPicture(const QString &resourcePath);

} // namespace ui
