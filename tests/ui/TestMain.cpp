// Runs the window tests inside the program's own application object, set up
// by the program's own start-up steps, on the offscreen platform unless
// another one is asked for: the ui_tests on a large screen, on which the
// windows open where they were designed (tests/ui/CMakeLists.txt).
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/EndingSignals.h"
#include "app/Startup.h"
#include "Harness.h"

#ifndef RECHNER_TEST_PLATFORM
#define RECHNER_TEST_PLATFORM "offscreen"
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", RECHNER_TEST_PLATFORM);
    app::PrepareProcess();
    app::CatchEndingSignals();
    app::Application application(argc, argv);
    // The title of the program itself, not of the test binary.
    app::SetUpToolkit(test::InstalledTitle());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
