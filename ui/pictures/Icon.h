// The application icon, stored as a Windows icon file with one 24-bit image.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace ui {

// Decodes an icon file holding one uncompressed 24-bit image (the form in
// which the icon is stored) into an RGB888 image. Read directly rather than
// through Qt's image readers, which scan the image-format plugins on first
// use, a cost at start-up that no picture of ours needs.
// Throws PictureError for anything else.
QImage DecodeIcon(QByteArrayView data);

// Reads the Qt resource at resourcePath and decodes it with DecodeIcon.
// Throws PictureError.
QImage LoadIcon(const QString &resourcePath);

}  // namespace ui
