#include "app/Startup.h"

#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>

#include "app/Application.h"
#include "app/DisplayWatch.h"
#include "app/ErrorReport.h"
#include "app/FontConfiguration.h"
#include "app/ShowCommand.h"
#include "app/Title.h"
#include "app/ToolkitTexts.h"
#include "calc/AmountText.h"
#include "ui/Accessibility.h"
#include "ui/Design.h"
#include "ui/Guard.h"
#include "ui/Icon.h"
#include "ui/Messages.h"
#include "ui/RechnerU.h"
#include "ui/Rechner_InfoU.h"

namespace app {

namespace {

bool HasDisplay()
{
    // A platform chosen explicitly (offscreen for tests) needs no display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

// Steps 3 to 8 of the start-up sequence, on an application object.
int RunWindows(Application &application)
{
    const QString title = TitleFromProgramPath(QCoreApplication::applicationFilePath());
    QCoreApplication::setApplicationName(title);
    InstallToolkitTranslation();
    // The name of the installed desktop entry, which gives the task bar the
    // title and the icon; WM_CLASS stays the title.
    QGuiApplication::setDesktopFileName(QStringLiteral(RECHNER_APP_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ui::LoadIcon(QStringLiteral(":/pictures/MAINICON.ico")))));
    ui::InstallFonts();
    ui::InstallAccessibility();
    ui::InstallErrorReport(ReportFailure);

    AwaitFontConfiguration();
    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    // The task bar's label where it reads the icon name rather than the title.
    Form1->setWindowIconText(title);
    application.setMainWindow(Form1);
    // Owned by the calculator window and destroyed with it; it keeps off
    // the task bar, so that the calculator's entry stands for both.
    Form2 = new TForm2(Form1);

    ShowMainWindow(Form1, StartupShowCommand());
    application.exec();

    Form2->hide();
    Form1->hide();
    form1.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    return 0;
}

}  // namespace

int RunProgram(int &argc, char **argv)
{
    if (!HasDisplay()) {
        std::fputs(RECHNER_PROGRAM ": keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n", stderr);
        return 1;
    }
    // One heap for every thread: each thread of its own would reserve 64 MiB
    // of address space for a few kilobytes, and a process short of address
    // space (ulimit -v) would fail on the way to its window.
    mallopt(M_ARENA_MAX, 1);
    // While the display is reached and the application object made.
    StartReadingFontConfiguration();
    calc::ReadDecimalSeparator();
    // The program takes no command line, and Qt's own options (-platform,
    // -style, -qwindowtitle ...) would change it: Qt sees the name alone.
    static char fallbackName[] = RECHNER_PROGRAM;
    static char *toolkitArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    static int toolkitArgc = 1;
    WatchDisplay();
    Application application(toolkitArgc, toolkitArgv);
    DisplayReached();
    return StartAndRun(application);
}

int StartAndRun(Application &application)
{
    try {
        return RunWindows(application);
    } catch (...) {
        // Before the event loop runs the error report does not apply: the
        // program cannot go on without its windows.
        // The windows made so far are gone with RunWindows()'s frame.
        ui::InstallErrorReport(nullptr);
        Form1 = nullptr;
        Form2 = nullptr;
        PrintDetailOf(std::current_exception());
        ui::ShowErrorBox(QStringLiteral("Anwendungsfehler"),
                         QStringLiteral("Das Programm kann nicht gestartet werden.\n\n")
                             + WithFullStop(MessageOf(std::current_exception())));
        return 1;
    }
}

}  // namespace app
