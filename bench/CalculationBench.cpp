// One calculation as a click of the calculator makes it, bill text to result
// text at care level 1, on the bills the calculator typically sees.
// tools/run-benchmarks reports the time per calculation; it has no target,
// since the click around it (bench/ClickBench.cpp) is what the user waits for.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/Allowance.h"
#include "calc/AmountText.h"

namespace {

// As typed under German settings.
const char *const kBills[] = {"0,00", "100", "1234,56", "-9E16"};

void BM_Calculation(benchmark::State &state)
{
    const std::string text = kBills[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        const calc::Amount bill = calc::ParseAmount(text, ',');
        const calc::Amount allowance = calc::ComputeAllowance(calc::CareLevel::One, bill);
        std::string result = calc::FormatAmount(calc::RoundToCents(allowance), ',');
        benchmark::DoNotOptimize(result.data());
    }
}

constexpr int kLastBill = static_cast<int>(sizeof kBills / sizeof kBills[0]) - 1;

BENCHMARK(BM_Calculation)->Name("Calculation")->DenseRange(0, kLastBill);

}  // namespace

BENCHMARK_MAIN();
