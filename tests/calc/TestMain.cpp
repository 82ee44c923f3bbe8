// The tests run in the mode the program sets at start-up.
#include <gtest/gtest.h>

#include "calc/FloatMode.h"

int main(int argc, char **argv) {
    calc::SetFloatingPointMode();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
