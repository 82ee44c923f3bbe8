// Prints what the calculation core makes of a bill text at a care level, with
// the decimal comma, as the result field shows it:   core_result LEVEL BILL
// The end-to-end checks expect this rather than spelled-out amounts, so that
// they follow the tariffs of calc/.
#include <cstdio>
#include <exception>
#include <string>

#include "calc/Allowance.h"
#include "calc/AmountText.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: core_result LEVEL BILL\n", stderr);
        return 2;
    }
    try {
        const auto level = static_cast<calc::CareLevel>(std::stoi(argv[1]));
        const calc::Amount allowance = calc::ComputeAllowance(level, calc::ParseAmount(argv[2], ','));
        std::printf("%s\n", calc::FormatAmount(calc::RoundToCents(allowance), ',').c_str());
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "core_result: %s\n", failure.what());
        return 1;
    }
    return 0;
}
