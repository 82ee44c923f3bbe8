// Reading the decimal separator from the locale environment. CTest runs this
// program several times, each with its own LC_ALL or LC_NUMERIC (and LOCPATH
// pointing at locales compiled into the build tree), and tells it what to
// expect there:
//   --expect-separator=<c>     the separator ReadDecimalSeparator() must find
//   --locale=loads|missing     whether the environment's numeric locale exists
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>

#include "calc/AmountText.h"

namespace calc {
namespace {

char gExpectedSeparator = '\0';
bool gLocaleLoads = true;

// Guards against passing for the wrong reason: a German locale that failed
// to compile would also give the full stop.
TEST(DecimalSeparator, EnvironmentIsAsRegistered) {
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    EXPECT_EQ(gLocaleLoads, numeric != static_cast<locale_t>(nullptr));
    if (numeric != static_cast<locale_t>(nullptr)) {
        freelocale(numeric);
    }
}

TEST(DecimalSeparator, ReadsTheRadixCharacterOfTheNumericLocale) {
    SetDecimalSeparator('#');
    ReadDecimalSeparator();
    EXPECT_EQ(gExpectedSeparator, DecimalSeparator());
}

TEST(DecimalSeparator, LeavesTheGlobalLocaleAlone) {
    ReadDecimalSeparator();
    EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    EXPECT_STREQ("0.5", text);
}

TEST(DecimalSeparator, BothRulesUseTheSeparatorRead) {
    ReadDecimalSeparator();
    const std::string bill = std::string("12") + gExpectedSeparator + "5";
    const Amount twelveAndAHalf = Amount::fromBinary(25, -1);
    EXPECT_EQ(twelveAndAHalf, ParseAmount(bill));
    EXPECT_EQ(bill, FormatAmount(twelveAndAHalf));
}

}  // namespace
}  // namespace calc

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--expect-separator=", 0) == 0 && arg.size() == 20) {
            calc::gExpectedSeparator = arg.back();
        } else if (arg == "--locale=loads" || arg == "--locale=missing") {
            calc::gLocaleLoads = arg == "--locale=loads";
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
