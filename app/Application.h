// The application object: the last net for exceptions, the re-read of the
// regional settings, and the endings that do not come through a window.
#pragma once

#include <QApplication>
#include <QPointer>

class QSocketNotifier;

namespace app {

class Application : public QApplication {
    Q_OBJECT

public:
    // Call BlockEndingSignals() before, while the process has one thread.
    Application(int &argc, char **argv);
    ~Application() override;

    // Closing main ends the program; minimising it takes the further
    // windows along, and restoring it brings back those that were showing.
    void setMainWindow(QWidget *main);

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void minimiseFamily();
    void restoreFamily();

    QWidget *main = nullptr;
    QList<QPointer<QWidget>> minimisedWithMain;
    int endingSignals = -1;
    QSocketNotifier *endingNotifier = nullptr;
};

// SIGTERM (shutdown) and SIGHUP (the terminal or session went away) end the
// program like closing its main window. They are blocked here and read from
// a signalfd on the event loop, so no Qt call runs in a signal handler. Must
// run before any thread starts, so that every thread keeps them blocked.
void BlockEndingSignals();

}  // namespace app
