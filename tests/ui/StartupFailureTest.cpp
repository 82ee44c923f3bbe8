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
    {
        BoxAnswerer answerer;
        status = app::StartAndRun(*static_cast<app::Application *>(qApp));
        box = answerer.last();
    }
    EXPECT_EQ(status, 1);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "Anwendungsfehler");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_TRUE(box.text.contains(":/pictures/header.jpg")) << box.text.toStdString();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
}  // namespace test
