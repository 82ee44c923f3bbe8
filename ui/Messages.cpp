#include "ui/Messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace ui {

QString ApplicationTitle()
{
    // Not the display name: Qt would append that to every window caption.
    return QCoreApplication::applicationName();
}

namespace {

void ShowBox(QWidget *owner, QMessageBox::Icon icon, const QString &caption, const QString &text,
             bool centreOnScreen)
{
    QMessageBox box(owner);
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (centreOnScreen) {
        QScreen *screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
        box.adjustSize();
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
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
