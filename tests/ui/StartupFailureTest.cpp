// Start-up with a header picture that does not decode: the box captioned
// "Anwendungsfehler" and exit status 1, no window left behind.
#include <QApplication>

#include "Harness.h"
#include "app/Application.h"
#include "app/Startup.h"

namespace test {
namespace {

TEST(StartupFailure, ShowsTheApplicationErrorBoxAndEndsWithOne)
{
    int status = -1;
    SeenBox box;
    testing::internal::CaptureStderr();
    {
        BoxAnswerer answerer;
        status = app::StartAndRun(*static_cast<app::Application *>(qApp));
        box = answerer.last();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "Anwendungsfehler");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    // German only: the picture by its part, no resource path, none of the
    // reader's words; those go to stderr.
    EXPECT_EQ(box.text, "Das Programm kann nicht gestartet werden.\n\n"
                        "Das Titelbild des Rechners kann nicht gelesen werden.");
    // Qt's JPEG reader and the offscreen platform write lines of their own.
    EXPECT_NE(log.find("\nRechner: :/pictures/header.jpg: "), std::string::npos) << log;
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
}  // namespace test
