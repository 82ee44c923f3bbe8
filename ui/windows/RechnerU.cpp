#include "ui/windows/RechnerU.h"
#include "ui_RechnerU.h"

#include <QApplication>

#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "ui/desktop/Accessibility.h"
#include "ui/windows/LayoutProperties.h"
#include "ui/windows/ErrorHook.h"
#include "ui/windows/MessageBoxes.h"
#include "ui/desktop/Palette.h"
#include "ui/desktop/WindowGeometry.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/Rechner_InfoU.h"

TForm1 *Form1 = nullptr;

namespace {

void SetFill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>())
{
    // Before the controls exist, so that they take it as they are made.
    setPalette(ui::WindowPalette());
    setFont(ui::WindowFont());
    ui->setupUi(this);
    ui::ApplyDesign(this);
    ui::SizeLabels(this);
    new ui::RadioGroup({ui->RadioButton3, ui->RadioButton1, ui->RadioButton2}, ui->PanelPflegestufe);
    move(170, 166);
    ui::FitOnScreen(this);

    connect(ui->Image1, &ui::Picture::clicked, this, [this] { ui::Guarded([this] { ButtonStartClick(ui->Image1); }); });
    connect(ui->Image2, &ui::Picture::clicked, this, [this] { ui::Guarded([this] { Panel1Click(ui->Image2); }); });
    for (ui::LimitedEdit *field : {ui->EditPDRechnung, ui->EditAusgabe})
        connect(field, &ui::LimitedEdit::entered, this,
                [this, field] { ui::Guarded([this, field] { EditPDRechnungEnter(field); }); });
}

TForm1::~TForm1() = default;

void TForm1::ButtonStartClick(QObject *)
{
    // Asked in this order, each selected button replacing the level so far.
    calc::CareLevel level = calc::CareLevel::One;
    if (ui->RadioButton1->isChecked())
        level = calc::CareLevel::One;
    if (ui->RadioButton2->isChecked())
        level = calc::CareLevel::Two;
    if (ui->RadioButton3->isChecked())
        level = calc::CareLevel::Three;

    // Only a bill that does not read as an amount is handled here: every
    // other failure, the rounding's below among them, is left to the
    // application's error report.
    calc::Amount bill;
    try {
        bill = calc::ParseAmount(ui->EditPDRechnung->text().toStdString());
    } catch (const calc::ConversionError &) {
        SetFill(ui->EditPDRechnung, ui::FailureColour());
        ui::ShowCalculatorMessage(this, QStringLiteral("Rechnungsbetrag vom Pflegedienst muss ein Zahlwert sein!"));
        return;
    }
    const calc::Amount allowance = calc::RoundToCents(calc::ComputeAllowance(level, bill));
    const QString result = QString::fromStdString(calc::FormatAmount(allowance));
    ui->EditAusgabe->setTextInFull(result);
    // A screen reader reads changes of the focused control only; the focus
    // stays where it was, mostly in the bill field.
    ui::AnnounceChange(ui->EditAusgabe);
}

void TForm1::EditPDRechnungEnter(QObject *)
{
    SetFill(ui->EditPDRechnung, Qt::white);
    ui->EditPDRechnung->setText(QString());
}

void TForm1::Panel1Click(QObject *)
{
    if (!Form2->isVisible()) {
        ui::FitOnScreen(Form2, QApplication::activeWindow());
        Form2->show();
        if (!Form2->isMinimized()) {
            Form2->raise();
            Form2->activateWindow();
        }
    } else {
        Form2->hide();
    }
}
