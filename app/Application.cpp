#include "app/Application.h"

#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <fcntl.h>
#include <unistd.h>

#include "app/EndingSignals.h"
#include "calc/AmountText.h"
#include "ui/windows/ErrorHook.h"

namespace app {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The main window's close ends the program, see eventFilter(); a hidden
    // information window must never keep it alive, nor its close end it.
    setQuitOnLastWindowClosed(false);

    // An ending signal, once the main window shows, ends the event loop like
    // closing that window.
    if (pipe2(endingPipe, O_NONBLOCK | O_CLOEXEC) == 0) {
        auto *notifier = new QSocketNotifier(endingPipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (read(endingPipe[0], bytes, sizeof bytes) > 0) {}
            exit(0);
        });
    }

    // Logoff and shutdown: nothing to save and nothing to ask, and the
    // program is not to be restarted with the next session.
    const auto noRestart = [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); };
    connect(this, &QGuiApplication::commitDataRequest, this, noRestart);
    connect(this, &QGuiApplication::saveStateRequest, this, noRestart);
}

Application::~Application()
{
    SendEndingSignalsTo(-1);
    for (const int fd : endingPipe) {
        if (fd >= 0)
            close(fd);
    }
}

void Application::setMainWindow(QWidget *window)
{
    main = window;
    // Its show arms the ending signals, its close ends the program and its
    // minimising takes the information window along: the program's life.
    main->installEventFilter(this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Handlers run through ui::Guarded(); this only catches what a Qt
    // internal or a forgotten path lets through.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ui::ReportCurrentException();
        return false;
    }
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        calc::ReadDecimalSeparator();
    return QApplication::event(event);
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == main) {
        if (event->type() == QEvent::Show) {
            // Until now an ending signal ended the process on the spot.
            SendEndingSignalsTo(endingPipe[1]);
        } else if (event->type() == QEvent::Close) {
            // Nothing is asked and nothing saved: the close is accepted and
            // the event loop ends after it.
            quit();
        } else if (event->type() == QEvent::WindowStateChange) {
            if (main->isMinimized())
                minimiseFamily();
            else
                restoreFamily();
        }
    }
    return QApplication::eventFilter(watched, event);
}

// The program's own rule for its windows: the window manager leaves the
// information window alone, since it is not transient for the calculator.
// They go down minimised rather than hidden, keeping their place, size and
// state, and come back with the calculator. Where a window manager does it
// already, these calls change nothing.
void Application::minimiseFamily()
{
    for (QWidget *window : topLevelWidgets()) {
        if (window != main && window->parentWidget() == main && window->isVisible() && !window->isMinimized()
            && qobject_cast<QDialog *>(window) == nullptr) {
            minimisedWithMain.append(window);
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        }
    }
}

void Application::restoreFamily()
{
    const QList<QPointer<QWidget>> windows = std::exchange(minimisedWithMain, {});
    for (QWidget *window : windows) {
        if (window != nullptr && window->isVisible())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
}

}  // namespace app
