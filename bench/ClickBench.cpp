// From a click on the calculate picture to the updated result field, on the
// offscreen platform with the real windows.
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "calc/AmountText.h"
#include "calc/FloatMode.h"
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
    form.ui.EditPDRechnung->setText(QStringLiteral("1234,56"));
    QLineEdit *result = form.ui.EditAusgabe;
    for (auto _ : state) {
        result->setText(QString());
        QTest::mouseClick(form.ui.Image1, Qt::LeftButton, {}, QPoint(50, 17));
        if (result->text() != QStringLiteral("-409,71")) {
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
    calc::SetFloatingPointMode();
    app::Application application(argc, argv);
    ui::InstallFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
