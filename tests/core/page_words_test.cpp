#include "core/page_words.h"

#include <gtest/gtest.h>

namespace {

TEST(PageWords, TheTitleCountsTheValuesInTheCatalogsPlural)
{
    EXPECT_EQ(sortTitle(1), "Bubble sort of 1 value");
    EXPECT_EQ(sortTitle(0), "Bubble sort of 0 values");
    EXPECT_EQ(sortTitle(200), "Bubble sort of 200 values");
}

}  // namespace
