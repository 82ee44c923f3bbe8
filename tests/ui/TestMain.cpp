// Runs the window tests inside the program's own application object, on the
// offscreen platform unless another one is asked for.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/EndingSignals.h"
#include "app/ErrorReport.h"
#include "ui/Accessibility.h"
#include "ui/Design.h"
#include "ui/Guard.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::CatchEndingSignals();
    app::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rechner"));
    ui::InstallFonts();
    ui::InstallAccessibility();
    ui::InstallErrorReport(app::ReportFailure);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
