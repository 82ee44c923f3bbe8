#include "app/Startup.h"

#include <QIcon>
#include <cstdio>

#include "app/Application.h"
#include "app/DisplayWatch.h"
#include "app/ErrorReport.h"
#include "app/Title.h"
#include "app/ToolkitTexts.h"
#include "calc/AmountText.h"
#include "ui/desktop/Accessibility.h"
#include "ui/windows/LayoutProperties.h"
#include "ui/windows/ErrorHook.h"
#include "ui/windows/MessageBoxes.h"
#include "ui/windows/RechnerU.h"
#include "ui/windows/Rechner_InfoU.h"

namespace app {

void PrepareProcess()
{
    calc::ReadDecimalSeparator();
}

void SetUpToolkit(const QString &title)
{
    QCoreApplication::setApplicationName(title);
    InstallToolkitTranslation();
    // The name of the installed desktop entry, which gives the task bar the
    // title and the icon; WM_CLASS stays the title.
    QGuiApplication::setDesktopFileName(QStringLiteral(RECHNER_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/MAINICON.png")));
    ui::InstallFonts();
    ui::InstallAccessibility();
    ui::InstallErrorReport(ReportFailure);
}

ProgramWindows::ProgramWindows(Application &application)
    : form1(std::make_unique<TForm1>())
{
    Form1 = form1.get();
    // The task bar's label where it reads the icon name rather than the title.
    Form1->setWindowIconText(QCoreApplication::applicationName());
    application.setMainWindow(Form1);
    // Owned by the calculator window and destroyed with it; it keeps off
    // the task bar, so that the calculator's entry stands for both.
    Form2 = new TForm2(Form1);
}

ProgramWindows::~ProgramWindows()
{
    Form2->hide();
    Form1->hide();
    form1.reset();
    Form1 = nullptr;
    Form2 = nullptr;
}

namespace {

// From the title to the end, on an application object.
int RunWindows(Application &application)
{
    SetUpToolkit(TitleFromProgramPath(QCoreApplication::applicationFilePath()));
    const ProgramWindows windows(application);
    // A Linux starter hands a program no show request: the window opens at
    // its place, in its normal state, and the window manager's own rules
    // (maximised, on another desktop) apply to it as to any other.
    Form1->show();
    Form1->activateWindow();
    application.exec();
    return 0;
}

}  // namespace

int RunProgram(int argc, char **argv)
{
    if (!DisplayNamed()) {
        std::fputs(RECHNER_PROGRAM
                   ": keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n",
                   stderr);
        return 1;
    }
    PrepareProcess();
    // The program takes no command line, and Qt's own options (-platform,
    // -style, -qwindowtitle ...) would change it: Qt sees the name alone.
    int toolkitArgc = argc > 0 ? 1 : 0;
    WatchDisplay();
    Application application(toolkitArgc, argv);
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
