#include "ui/windows/MessageBoxes.h"

#include <QApplication>
#include <QBasicTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ui {

QString ApplicationTitle()
{
    // Not the display name: Qt would append that to every window caption.
    return QCoreApplication::applicationName();
}

namespace {

// The window manager's frame around the given window, none where it has
// not been framed (yet) or there is no window manager. Asked of the native
// window: the widget's own copy follows only its moves.
QMargins FrameMargins(const QWidget *widget)
{
    if (widget == nullptr || !widget->window()->isVisible() || widget->window()->windowHandle() == nullptr)
        return {};
    return widget->window()->windowHandle()->frameMargins();
}

// A frame as window managers draw them: borders of the same width left and
// right, none wider than the title bar.
bool Plausible(const QMargins &frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.left() == frame.right() && frame.bottom() >= 0
           && frame.top() >= std::max(frame.left(), frame.bottom());
}

// A message box that centres itself on its screen, frame included. It does
// so when shown, for a message box lays itself out only then, and once more
// when the window manager has framed it, should its frame differ from the
// one foreseen.
// Qt 6.4.2 and 6.8.2: no event tells when the frame is known, hence the polling; can go once e2e.message-box passes
// without it.
class Box : public QMessageBox {
public:
    Box(QWidget *owner, bool centreOnScreen)
        : QMessageBox(owner),
          owner(owner),
          framePending(centreOnScreen)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!framePending)
            return;
        // Not yet mapped, the box has no frame of its own: foresee that of
        // the window it belongs to.
        centre(foreseen = FrameMargins(owner));
        // No event tells when the frame is there; look now and then for a
        // second, and at every event that comes anyway.
        looks = 0;
        lookAgain.start(20, this);
    }

    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (framePending && lookAgain.isActive()) {
            // While the window manager reparents the box, Qt measures
            // nonsense frames; a frame counts when it is plausible and the
            // same at two looks in a row.
            const QMargins frame = FrameMargins(this);
            if (Plausible(frame) && frame == lastLook) {
                framePending = false;
                if (frame != foreseen)
                    centre(frame);
            }
            lastLook = frame;
            if (event->type() == QEvent::Timer)
                ++looks;
            if (!framePending || looks > 50)
                lookAgain.stop();
        }
        return handled;
    }

private:
    void centre(const QMargins &margins)
    {
        QScreen *screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
        QRect frame = QRect(QPoint(), size()).marginsAdded(margins);
        frame.moveCenter(screen->availableGeometry().center());
        setGeometry(frame.marginsRemoved(margins));
    }

    QWidget *owner;
    bool framePending;
    QMargins foreseen;
    QMargins lastLook;
    QBasicTimer lookAgain;
    int looks = 0;
};

void ShowBox(QWidget *owner, QMessageBox::Icon icon, const QString &caption, const QString &text, bool centreOnScreen)
{
    Box box(owner, centreOnScreen);
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The window that was active gets the activation back, and with it the
    // focus it had, whatever the window manager picks after the box.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr)
        active->activateWindow();
}

}  // namespace

void ShowCalculatorMessage(QWidget *window, const QString &text)
{
    ShowBox(window, QMessageBox::NoIcon, ApplicationTitle(), text, true);
}

void ShowErrorBox(const QString &caption, const QString &text)
{
    // Owned by the active window, if any, so that it has no task-bar entry
    // of its own and comes up on that window's screen.
    ShowBox(QApplication::activeWindow(), QMessageBox::Critical, caption, text, false);
}

}  // namespace ui
