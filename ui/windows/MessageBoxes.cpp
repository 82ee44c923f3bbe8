#include "ui/windows/MessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/desktop/WindowGeometry.h"

namespace ui {

QString ApplicationTitle()
{
    // Not the display name: Qt would append that to every window caption.
    return QCoreApplication::applicationName();
}

namespace {

// A message box that centres itself on its owner's screen, frame included,
// when shown: a message box takes its size only then.
class Box : public QMessageBox {
public:
    Box(QWidget *owner, bool centreOnScreen)
        : QMessageBox(owner),
          centreOnScreen(centreOnScreen)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (centreOnScreen)
            CentreOnScreen(this,
                           parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen());
    }

private:
    bool centreOnScreen;
};

void ShowBox(QWidget *owner, QMessageBox::Icon icon, const QString &caption, const QString &text, bool centreOnScreen)
{
    Box box(owner, centreOnScreen);
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // Not selectable: Orca does not read the text of a box whose label takes the focus.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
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
