// The main of every test program that has none of its own: GoogleTest's,
// with the careers' seed fixed first.
#include <gtest/gtest.h>

#include "support/FixedSeed.h"

int main(int argc, char** argv)
{
    FixCareerSeed();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
