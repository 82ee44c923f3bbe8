#include "ui/windows/Rechner_InfoU.h"
#include "ui_Rechner_InfoU.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QWindow>

#include "ui/windows/LayoutProperties.h"
#include "ui/windows/ErrorHook.h"
#include "ui/desktop/Palette.h"
#include "ui/desktop/TaskBar.h"

TForm2 *Form2 = nullptr;

// A window of the normal type: X11 window managers keep a dialog-type
// window above its owner and iconify it with the owner.
TForm2::TForm2(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                         | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm2>())
{
    // Before the controls exist, so that they take it as they are made.
    setPalette(ui::WindowPalette());
    setFont(ui::WindowFont());
    ui->setupUi(this);
    ui::ApplyDesign(this);
    move(738, 172);

    connect(ui->Label25, &ui::ClickLabel::clicked, this,
            [this] { ui::Guarded([this] { ButtonEnde2Click(ui->Label25); }); });
}

TForm2::~TForm2() = default;

void TForm2::ButtonEnde2Click(QObject *)
{
    hide();
}

bool TForm2::minimisedAlone() const
{
    return isMinimized() && (parentWidget() == nullptr || !parentWidget()->isMinimized());
}

void TForm2::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped, each time it is shown; a window
    // shown minimised comes with its entry.
    if (!event->spontaneous()) {
        // Its labels are sized the first time it shows, not at start-up:
        // the long texts' layout is a twentieth of the calculator's first
        // frame (callgrind, make bench).
        if (!labelsSized) {
            labelsSized = true;
            ui::SizeLabels(this);
        }
        entry = minimisedAlone();
        ui::SetTaskBarEntryForMapping(this, entry);
        ui::SetInitialStateForMapping(this);
        // The owner is shown by now. Its state is followed once the owner
        // has taken it on: the signal comes before that.
        if (!watchingOwner && parentWidget() != nullptr && parentWidget()->windowHandle() != nullptr) {
            watchingOwner = true;
            connect(
                parentWidget()->windowHandle(), &QWindow::windowStateChanged, this,
                [this] { ui::Guarded([this] { updateEntry(); }); }, Qt::QueuedConnection);
        }
    }
    QWidget::showEvent(event);
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        updateEntry();
    QWidget::changeEvent(event);
}

void TForm2::updateEntry()
{
    // Minimised, the window has nothing else on the screen that leads back
    // to it: it is mapped anew, minimised, with an entry of its own, which
    // task bars read of a window they are given. Restored, or minimised
    // with the owner, it comes back with the owner's entry.
    if (!isVisible() || minimisedAlone() == entry)
        return;
    if (entry) {
        entry = false;
        ui::SetTaskBarEntry(this, false);
    } else {
        ui::MapAnew(this);
    }
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Refused and hidden instead: an accepted close destroys the native
    // window, and with it what the window manager knows of it, such as
    // the normal size of a maximised window.
    event->ignore();
    hide();
}
