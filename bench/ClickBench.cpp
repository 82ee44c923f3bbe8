// From a click on the calculate picture to the updated result field, on the
// offscreen platform with the real windows, set up by the program's own
// start-up steps.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "app/Startup.h"
#include "app/Title.h"
#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "ui/windows/RechnerU.h"

namespace {

app::Application *theApplication = nullptr;

void ClickToResult(benchmark::State &state)
{
    calc::SetDecimalSeparator(',');
    const app::ProgramWindows windows(*theApplication);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    auto *bill = Form1->findChild<QLineEdit *>(QStringLiteral("EditPDRechnung"));
    auto *result = Form1->findChild<QLineEdit *>(QStringLiteral("EditAusgabe"));
    auto *calculate = Form1->findChild<QWidget *>(QStringLiteral("Image1"));
    if (bill == nullptr || result == nullptr || calculate == nullptr) {
        state.SkipWithError("a control of the layout is missing");
        return;
    }
    bill->setText(QStringLiteral("1234,56"));
    // What the core makes of that bill at level 1; the spelled-out value is
    // a smoke check of the expectation (a tariff change updates it).
    const QString expected = QString::fromStdString(calc::FormatAmount(
        calc::RoundToCents(calc::ComputeAllowance(calc::CareLevel::One, calc::ParseAmount("1234,56")))));
    if (expected != QStringLiteral("-409,71")) {
        state.SkipWithError("the core's result is not the one spelled out here");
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
}
BENCHMARK(ClickToResult)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    theApplication = &application;
    app::SetUpToolkit(app::TitleFromProgramPath(QStringLiteral(RECHNER_PROGRAM)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
