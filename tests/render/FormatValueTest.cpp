/*
 * Checks that numbers are padded with zeros to a digit count and kept whole when longer.
 */
#include "render/FormatValue.h"

#include <gtest/gtest.h>

// The minus sign does not count as a digit: -12 in format 4 becomes -0012.
TEST(FormatValue, PadsToTheFormatsDigitCount) {
    struct {
        int Format, Value;
        const char* Text;
    } cases[] = {
        {0, 123, "123"},     {1, 123, "123"},
        {5, 123, "00123"},   {2, 7, "07"},
        {3, 12345, "12345"}, {9, 0, "000000000"},
        {4, -12, "-0012"},   {0, -12, "-12"},
        {2, -5, "-05"},      {9, 999999999, "999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.Format, c.Value), QString::fromLatin1(c.Text))
            << "format " << c.Format << " value " << c.Value;
}
