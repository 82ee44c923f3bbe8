// The application object: the last net for exceptions, the re-read of the
// regional settings, and the endings that do not come through a window.
#pragma once

#include <QApplication>
#include <QPointer>

namespace app {

class Application : public QApplication {
    Q_OBJECT

public:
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
    // SIGTERM and SIGHUP, once the main window shows: see EndingSignals.h.
    int endingPipe[2] = {-1, -1};
};

}  // namespace app
