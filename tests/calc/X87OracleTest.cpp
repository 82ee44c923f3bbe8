// The software arithmetic against the x87 unit, bit for bit: each operation
// the rules use on random operands, and the whole calculation on random bill
// texts at every care level. x86 only.
//   x87_oracle_tests [--operands=N] [--bills=N] [gtest options]
// N operands per operation and N bill texts per level, 10^6 each unless given.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "AmountAssertions.h"
#include "Chain.h"
#include "X87Oracle.h"
#include "calc/Allowance.h"

namespace calc {
namespace {

long gOperands = 1'000'000;
long gBills = 1'000'000;

using oracle::FromHardware;
using oracle::ToHardware;
using testing::Describe;

// Operands of every kind the rules can meet, and the edges of the format.
class Operands {
public:
    explicit Operands(std::uint64_t seed)
        : random_(seed)
    {
    }

    std::uint64_t bits() { return random_(); }
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }

    // A value of a random kind.
    Amount any()
    {
        switch (below(10)) {
        case 0:
            return withRandomSign(subnormal());
        case 1:
            return withRandomSign(nearLargest());
        case 2:
            return below(2) ? Amount(0) : -Amount(0);
        case 3:
            return withRandomSign(small(33));  // products of two round to a tie often
        case 4:
            return withRandomSign(normal(-80, 80));
        case 5:
            return withRandomSign(normal(Amount::kNormalExponent, Amount::kNormalExponent + 70));
        default:
            return withRandomSign(normal(Amount::kNormalExponent, Amount::kTopExponent));
        }
    }

    // A second operand near the first in magnitude (cancellation), half or
    // one and a half units of its last place off it (ties), or any.
    Amount partnerOf(const Amount &a)
    {
        if (!a.isFinite() || a.isZero() || below(3) == 0) {
            return any();
        }
        const int e2 = a.binaryExponent();
        if (below(2) == 0 && e2 - 64 >= Amount::kSubnormalExponent) {
            const Amount half = Amount::fromBinary(1 + 2 * below(2), e2 - 64);  // 1/2 or 3/2 units
            return below(2) ? half : -half;
        }
        const int near = e2 - 1 + static_cast<int>(below(3));
        if (near < Amount::kNormalExponent || near > Amount::kTopExponent) {
            return any();
        }
        return withRandomSign(Amount::fromBinary(bits() | kTop, near - 63));
    }

    // A value to round to a whole number: around the integers, with ties.
    Amount forRounding()
    {
        switch (below(5)) {
        case 0:  // n + 1/2
            return withRandomSign(Amount::fromBinary(2 * (bits() >> (2 + below(62))) + 1, -1));
        case 1:
            return withRandomSign(normal(-70, -1));
        case 2:
            return any();
        default:
            return withRandomSign(normal(-2, 70));
        }
    }

    // A scale for the powers of ten, over all the rule takes and past the cut-off.
    int scale()
    {
        switch (below(4)) {
        case 0:
            return static_cast<int>(below(64)) - 32;
        case 1:
            return static_cast<int>(below(1100)) - 550;
        default:
            return static_cast<int>(below(5119 + 5200 + 1)) - 5200;
        }
    }

private:
    static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

    Amount withRandomSign(const Amount &x) { return below(2) ? -x : x; }
    Amount normal(int lowest, int highest)
    {
        const int e2 = lowest + static_cast<int>(below(static_cast<unsigned>(highest - lowest + 1)));
        return Amount::fromBinary(bits() | kTop, e2 - 63);
    }
    Amount subnormal() { return Amount::fromBinary(bits() >> (1 + below(63)), Amount::kSubnormalExponent); }
    Amount nearLargest() { return Amount::fromBinary(~(bits() >> (1 + below(63))), Amount::kTopExponent - 63); }
    Amount small(unsigned bitCount)
    {
        return Amount::fromBinary((bits() >> (64 - bitCount)) | 1, static_cast<int>(below(200)) - 100);
    }

    std::mt19937_64 random_;
};

// Runs `count` cases; reports the first few mismatches with their operands.
void Compare(const char *operation, std::uint64_t seed,
             const std::function<Amount(Operands &, std::string &)> &software, long count)
{
    ASSERT_TRUE(oracle::InDefaultMode()) << "the x87 unit is not in its default mode";
    Operands operands(seed);
    int mismatches = 0;
    for (long i = 0; i < count && mismatches < 5; ++i) {
        std::string hardwareSide;
        const Amount result = software(operands, hardwareSide);
        (void)result;
        if (!hardwareSide.empty()) {
            ADD_FAILURE() << operation << ": " << hardwareSide;
            ++mismatches;
        }
    }
}

// "" when the two agree bit for bit (a NaN with any NaN), else both sides;
// the operands are described only then.
std::string Mismatch(const std::function<std::string()> &operands, const Amount &software, long double hardware)
{
    const Amount expected = FromHardware(hardware);
    if (Identical(expected, software)) {
        return "";
    }
    return operands() + ": software " + Describe(software) + ", x87 " + Describe(expected);
}

using Binary = Amount (*)(const Amount &, const Amount &);
using HardwareBinary = long double (*)(long double, long double);

void CompareBinary(const char *name, std::uint64_t seed, Binary software, HardwareBinary hardware)
{
    Compare(
        name, seed,
        [&](Operands &operands, std::string &mismatch) {
            const Amount a = operands.any();
            const Amount b = operands.partnerOf(a);
            const Amount result = software(a, b);
            mismatch = Mismatch([&] { return Describe(a) + " and " + Describe(b); }, result,
                                hardware(ToHardware(a), ToHardware(b)));
            return result;
        },
        gOperands);
}

TEST(X87Oracle, Addition)
{
    CompareBinary(
        "a + b", 1, [](const Amount &a, const Amount &b) { return a + b; },
        [](long double a, long double b) { return a + b; });
}

TEST(X87Oracle, Subtraction)
{
    CompareBinary(
        "a - b", 2, [](const Amount &a, const Amount &b) { return a - b; },
        [](long double a, long double b) { return a - b; });
}

TEST(X87Oracle, Multiplication)
{
    CompareBinary(
        "a * b", 3, [](const Amount &a, const Amount &b) { return a * b; },
        [](long double a, long double b) { return a * b; });
}

TEST(X87Oracle, Division)
{
    CompareBinary(
        "a / b", 4, [](const Amount &a, const Amount &b) { return a / b; },
        [](long double a, long double b) { return a / b; });
}

TEST(X87Oracle, ScalingByPowersOfTen)
{
    Compare(
        "scaling", 5,
        [](Operands &operands, std::string &mismatch) {
            const Amount v = operands.below(4) == 0 ? operands.any() : operands.forRounding();
            const int n = operands.scale();
            const Amount result = ScaleByPowerOfTen(v, n);
            mismatch = Mismatch([&] { return Describe(v) + " × 10^" + std::to_string(n); }, result,
                                oracle::ScaleByPowerOfTen(ToHardware(v), n));
            return result;
        },
        gOperands);
}

TEST(X87Oracle, RoundingToWhole)
{
    Compare(
        "rint", 6,
        [](Operands &operands, std::string &mismatch) {
            const Amount x = operands.forRounding();
            const Amount result = x.roundedToWhole();
            mismatch = Mismatch([&] { return Describe(x); }, result, __builtin_rintl(ToHardware(x)));
            return result;
        },
        gOperands);
}

TEST(X87Oracle, PowersOfTen)
{
    for (int k = 0; k <= 4608; ++k) {
        EXPECT_AMOUNT_IDENTICAL(FromHardware(oracle::PowerOfTen(k)), PowerOfTen(k)) << "10^" << k;
    }
}

TEST(X87Oracle, WholeChainOnRandomBills)
{
    ASSERT_TRUE(oracle::InDefaultMode()) << "the x87 unit is not in its default mode";
    std::mt19937_64 random(1100);
    for (const CareLevel level : kCareLevels) {
        int mismatches = 0;
        for (long i = 0; i < gBills && mismatches < 5; ++i) {
            const std::string bill = testing::RandomBill(random);
            const std::string software = testing::ChainResult(bill, level);
            const std::string hardware = oracle::ChainResult(bill, level);
            if (software != hardware) {
                ADD_FAILURE() << "level " << static_cast<int>(level) << ", bill '" << testing::EscapeBill(bill)
                              << "': software " << software << ", x87 " << hardware;
                ++mismatches;
            }
        }
    }
}

}  // namespace
}  // namespace calc

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--operands=", 11) == 0) {
            calc::gOperands = std::strtol(argv[i] + 11, nullptr, 10);
        } else if (std::strncmp(argv[i], "--bills=", 8) == 0) {
            calc::gBills = std::strtol(argv[i] + 8, nullptr, 10);
        } else {
            std::fprintf(stderr, "x87_oracle_tests: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
