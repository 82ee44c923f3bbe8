// The table of powers of ten against glibc's correctly rounded strtold.
#include <gtest/gtest.h>

#include <locale.h>
#include <string>

#include "AmountAssertions.h"
#include "calc/PowersOfTen.h"

namespace calc {
namespace {

// strtold rounds "1e<k>" to the nearest 80-bit number, as the table must be.
Amount NearestPowerOfTen(int k) {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(("1e" + std::to_string(k)).c_str(), nullptr, c);
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedNumber) {
    for (int i = 0; i < 32; ++i) {
        EXPECT_AMOUNT_IDENTICAL(NearestPowerOfTen(i), detail::kPowersOfTenOnes[i]) << "10^" << i;
    }
    for (int j = 0; j < 16; ++j) {
        EXPECT_AMOUNT_IDENTICAL(NearestPowerOfTen(32 * j), detail::kPowersOfTenThirtyTwos[j]) << "10^" << 32 * j;
    }
    for (int j = 0; j < 10; ++j) {
        EXPECT_AMOUNT_IDENTICAL(NearestPowerOfTen(512 * j), detail::kPowersOfTenFiveTwelves[j]) << "10^" << 512 * j;
    }
}

}  // namespace
}  // namespace calc
