// One start of a window, timed from process start to its first painted
// frame. Built three times: as the program's own start-up (the windows with
// their pictures), as a bare Qt window of the same size (the reference), and
// as that window with one line of text.
//   probe START_NS   prints the milliseconds from START_NS (CLOCK_MONOTONIC,
//                    taken by the parent just before it spawned this process)
//                    to the first frame, then ends at once.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#ifdef RECHNER_PROBE_PROGRAM
#include "app/Application.h"
#include "app/EndingSignals.h"
#include "app/Startup.h"
#include "calc/AmountText.h"
#include "calc/FloatMode.h"
#endif

namespace {

long long NowNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long long startNs = 0;

// The first paint event of any window marks the frame; the zero timer fires
// once the paint pass and its flush to the window are over.
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", static_cast<double>(NowNs() - startNs) / 1e6);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen = false;
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    startNs = std::atoll(argv[1]);
    FirstFrame probe;
#ifdef RECHNER_PROBE_PROGRAM
    // The start-up of the program itself, with the probe on the application.
    calc::SetFloatingPointMode();
    calc::ReadDecimalSeparator();
    app::CatchEndingSignals();
    app::Application application(argc, argv);
    application.installEventFilter(&probe);
    return app::StartAndRun(application);
#else
    QApplication application(argc, argv);
    application.installEventFilter(&probe);
#ifdef RECHNER_PROBE_TEXT
    // The same with one line of text: what the font database alone costs.
    QLabel window(QStringLiteral("Wählen Sie Ihre Pflegestufe:"));
#else
    QWidget window;
#endif
    window.resize(350, 605);
    window.show();
    return application.exec();
#endif
}
