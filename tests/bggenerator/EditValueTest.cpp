// The edit value rule: text that is not a decimal integer gives the default, then the value
// is clamped, and where it is written back the edit shows the value used.
#include "bggenerator/EditValue.h"

#include <gtest/gtest.h>

TEST(EditValue, DefaultsClampsAndWritesBack) {
    struct Case {
        const char* text;
        int def, lo, hi;
        int value;
        const char* shown;
    };
    const Case cases[] = {
        {"abc", 984, 16, 3840, 984, "984"},
        {"", 32, 0, 254, 32, "32"},
        {"8", 984, 16, 3840, 16, "16"},
        {"5000", 700, 16, 2160, 2160, "2160"},
        {"7", 0, 0, 2, 2, "2"},
        {"-5", 50, 0, 100, 0, "0"},
        {"150", 50, 0, 100, 100, "100"},
        {"+12", 0, -255, 255, 12, "12"},
        {" 42 ", 0, 0, 100, 42, "42"},
        {"12abc", 1, 1, 99, 1, "1"},
        {"3.5", 10, 0, 50, 10, "10"},
        {"0x10", 5, 0, 99, 5, "5"},
        {"99999999999", 45, -90, 90, 45, "45"},
        {"-300", 64, -255, 255, -255, "-255"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditValue(QString::fromUtf8(c.text), c.def, c.lo, c.hi), c.value) << c.text;
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ReadEdit(text, c.def, c.lo, c.hi), c.value) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.text;
    }
}

TEST(EditValue, DefaultOutsideTheRangeIsClampedToo) {
    EXPECT_EQ(EditValue("x", 500, 16, 100), 100);
    EXPECT_EQ(EditValue("x", 3, 16, 100), 16);
}
