#include "ui/Rechner_InfoU.h"

#include "ui/Design.h"
#include "ui/Guard.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    ui.setupUi(this);
    ui::ApplyDesign(this);
    move(738, 172);

    connect(ui.Label25, &ui::ClickLabel::clicked, this,
            [this] { ui::Guarded([this] { ButtonEnde2Click(ui.Label25); }); });
}

void TForm2::ButtonEnde2Click(QObject *)
{
    hide();
}
