// The amount conversions against the C library's, on the bills the
// calculator typically sees. tools/run-benchmarks compares, bill by bill and
// over the four together, ParseAmount/<i> with strtold/<i> and
// FormatAmount/<i> with snprintf/<i>.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "calc/FloatMode.h"

namespace {

struct Bill {
    const char *comma;     // as typed under German settings
    const char *fullStop;  // the same for strtold in the C locale
};

const Bill kBills[] = {
    {"0,00", "0.00"},
    {"100", "100"},
    {"1234,56", "1234.56"},
    {"-9E16", "-9E16"},
};

calc::Amount Value(const benchmark::State &state) {
    return calc::ParseAmount(kBills[state.range(0)].comma, ',');
}

void BM_ParseAmount(benchmark::State &state) {
    const std::string text = kBills[state.range(0)].comma;
    state.SetLabel(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ParseAmount(text, ','));
    }
}

void BM_strtold(benchmark::State &state) {
    const std::string text = kBills[state.range(0)].fullStop;
    state.SetLabel(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
}

void BM_FormatAmount(benchmark::State &state) {
    calc::Amount x = Value(state);
    state.SetLabel(kBills[state.range(0)].comma);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        std::string text = calc::FormatAmount(x, ',');
        benchmark::DoNotOptimize(text.data());
    }
}

// The C library's nearest equivalent: 15 significant digits, %g's choice of
// fixed or scientific notation, trailing zeros dropped.
void BM_snprintf(benchmark::State &state) {
    calc::Amount x = Value(state);
    state.SetLabel(kBills[state.range(0)].fullStop);
    char text[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        std::snprintf(text, sizeof text, "%.15Lg", x);
        benchmark::DoNotOptimize(text);
    }
}

// Bill text to result text at care level 1, as one click of the calculator.
void BM_WholeChain(benchmark::State &state) {
    const std::string text = kBills[state.range(0)].comma;
    state.SetLabel(text);
    for (auto _ : state) {
        const calc::Amount bill = calc::ParseAmount(text, ',');
        const calc::Amount allowance = calc::ComputeAllowance(calc::CareLevel::One, bill);
        std::string result = calc::FormatAmount(calc::RoundToCents(allowance), ',');
        benchmark::DoNotOptimize(result.data());
    }
}

constexpr int kLastBill = static_cast<int>(sizeof kBills / sizeof kBills[0]) - 1;

BENCHMARK(BM_ParseAmount)->Name("ParseAmount")->DenseRange(0, kLastBill);
BENCHMARK(BM_strtold)->Name("strtold")->DenseRange(0, kLastBill);
BENCHMARK(BM_FormatAmount)->Name("FormatAmount")->DenseRange(0, kLastBill);
BENCHMARK(BM_snprintf)->Name("snprintf")->DenseRange(0, kLastBill);
BENCHMARK(BM_WholeChain)->Name("WholeChain")->DenseRange(0, kLastBill);

}  // namespace

int main(int argc, char **argv) {
    calc::SetFloatingPointMode();  // as the program does at start-up
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
