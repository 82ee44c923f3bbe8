// The whole calculation on a fixed sample of random bill texts, against the
// results the x87 unit gave for them (tests/calc/data/chain-sample.txt): the
// same text, or the same failure, on every machine.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Chain.h"

namespace calc {
namespace {

TEST(ChainSample, EveryBillGivesTheX87Results)
{
    std::ifstream in(RECHNER_CHAIN_SAMPLE);
    ASSERT_TRUE(in.good()) << RECHNER_CHAIN_SAMPLE;
    int bills = 0;
    int mismatches = 0;
    for (std::string line; std::getline(in, line) && mismatches < 10;) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        ASSERT_EQ(1 + std::size(kCareLevels), fields.size()) << line;
        const std::string bill = testing::UnescapeBill(fields[0]);
        for (std::size_t i = 0; i < std::size(kCareLevels); ++i) {
            const std::string result = testing::ChainResult(bill, kCareLevels[i]);
            if (result != fields[i + 1]) {
                ADD_FAILURE() << "bill '" << fields[0] << "', level " << i + 1 << ": " << result << ", x87 "
                              << fields[i + 1];
                ++mismatches;
            }
        }
        ++bills;
    }
    EXPECT_EQ(10000, bills);
}

}  // namespace
}  // namespace calc
