#include "ui/Rechner_InfoU.h"
#include "ui_Rechner_InfoU.h"

#include "ui/Design.h"
#include "ui/Guard.h"

TForm2 *Form2 = nullptr;

// A dialog-type window is what X11 window managers and task bars treat as
// transient for its owner; the hints give it the full frame of a window.
TForm2::TForm2(QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm2>())
{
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
