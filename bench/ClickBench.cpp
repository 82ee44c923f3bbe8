// From a click on the calculate picture to the updated result field, on the
// offscreen platform with the real windows.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "ui/Design.h"
#include "ui/RechnerU.h"
#include "ui/Rechner_InfoU.h"

namespace {

void ClickToResult(benchmark::State &state)
{
    calc::SetDecimalSeparator(',');
    TForm1 form;
    Form1 = &form;
    Form2 = new TForm2(&form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        Form1 = nullptr;
        Form2 = nullptr;
        return;
    }
    auto *bill = form.findChild<QLineEdit *>(QStringLiteral("EditPDRechnung"));
    auto *result = form.findChild<QLineEdit *>(QStringLiteral("EditAusgabe"));
    auto *calculate = form.findChild<QWidget *>(QStringLiteral("Image1"));
    if (bill == nullptr || result == nullptr || calculate == nullptr) {
        state.SkipWithError("a control of the layout is missing");
        Form1 = nullptr;
        Form2 = nullptr;
        return;
    }
    bill->setText(QStringLiteral("1234,56"));
    // What the core makes of that bill at level 1; the spelled-out value is
    // a smoke check of the expectation (a tariff change updates it).
    const QString expected = QString::fromStdString(calc::FormatAmount(
        calc::RoundToCents(calc::ComputeAllowance(calc::CareLevel::One, calc::ParseAmount("1234,56")))));
    if (expected != QStringLiteral("-409,71")) {
        state.SkipWithError("the core's result is not the one spelled out here");
        Form1 = nullptr;
        Form2 = nullptr;
        return;
    }
    for (auto _ : state) {
        result->setText(QString());
        QTest::mouseClick(calculate, Qt::LeftButton, {}, QPoint(50, 17));
        if (result->text() != expected) {
            state.SkipWithError("the click did not calculate");
            break;
        }
        // Includes the repaint the new text asks for.
        QApplication::processEvents();
    }
    Form1 = nullptr;
    Form2 = nullptr;
}
BENCHMARK(ClickToResult)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    ui::InstallFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
