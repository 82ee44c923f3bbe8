// Writes the chain sample: random bill texts with the result texts (or
// failures) that the x87 unit's arithmetic gives at each care level.
//   chain_sample_generator > tests/calc/data/chain-sample.txt
// x86 only; ChainSampleTest reads the file on every machine.
#include <cstdio>
#include <random>
#include <string>

#include "Chain.h"
#include "X87Oracle.h"

int main()
{
    if (!calc::oracle::InDefaultMode()) {
        std::fputs("chain_sample_generator: the x87 unit is not in its default mode\n", stderr);
        return 1;
    }
    constexpr int kBills = 10'000;
    std::mt19937_64 random(4501100);
    std::puts("# Bill text (comma separator; \\\\ \\t \\xHH escapes), then the result at care levels 1, 2, 3,");
    std::puts("# tab-separated, by the x87 unit. Made by tests/calc/ChainSampleGenerator.cpp; do not edit.");
    for (int i = 0; i < kBills; ++i) {
        const std::string bill = calc::testing::RandomBill(random);
        std::string line = calc::testing::EscapeBill(bill);
        for (const calc::CareLevel level : calc::kCareLevels) {
            line += '\t';
            line += calc::oracle::ChainResult(bill, level);
        }
        std::puts(line.c_str());
    }
    return 0;
}
