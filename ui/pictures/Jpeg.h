#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

// A picture that cannot be turned into pixels: corrupt, truncated or empty
// JPEG data, data that is no JPEG at all, or a resource that does not exist.
// The message is for the user: German, naming the picture by its part in the
// window. The technical detail (the resource, the reader's own words) is kept
// apart, for a log.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string &message, std::string detail = {})
        : std::runtime_error(message),
          technical(std::move(detail))
    {
    }

    const std::string &detail() const noexcept { return technical; }

private:
    std::string technical;
};

// Reads the JPEG at resourcePath (":/pictures/header.jpg"; a file's path
// works too) with Qt's image reader into a QImage holding the stored pixel
// values as they are: no colour-profile conversion and no turn by the Exif
// orientation; the density stamp plays no part in drawing. A failure, data
// the reader refuses or a missing resource, has a message that names the
// picture's part by the file's name, and a detail with the path and the
// reader's reason, e.g.
//   what()   "Das Titelbild des Rechners kann nicht gelesen werden"
//   detail() ":/pictures/header.jpg: die Ressource fehlt".
// Throws PictureError.
QImage LoadPicture(const QString &resourcePath);

}  // namespace ui
