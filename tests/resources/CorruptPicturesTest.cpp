// rechner_pictures_corrupt, the resource set for start-up failure tests: the
// header picture must fail as damaged data, the other pictures must still
// be the real ones, so that the header is the only thing that goes wrong.

#include "ui/pictures/Jpeg.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(CorruptPictures, HeaderFailsAsDamagedData)
{
    try {
        const QImage image = ui::LoadPicture(":/pictures/header.jpg");
        FAIL() << "decoded to " << image.width() << "x" << image.height();
    } catch (const ui::PictureError &e) {
        EXPECT_STREQ(e.what(), "Das Titelbild des Rechners kann nicht gelesen werden");
        EXPECT_EQ(e.detail().rfind(":/pictures/header.jpg: ", 0), 0u) << e.detail();
        EXPECT_EQ(e.detail().find("Ressource fehlt"), std::string::npos) << e.detail();
    }
}

TEST(CorruptPictures, OtherPicturesAreIntact)
{
    EXPECT_EQ(ui::LoadPicture(":/pictures/calculate.jpg").size(), QSize(100, 35));
    EXPECT_EQ(ui::LoadPicture(":/pictures/information.jpg").size(), QSize(35, 35));
    EXPECT_EQ(QImage(":/pictures/MAINICON.png").size(), QSize(48, 48));
}

}  // namespace
