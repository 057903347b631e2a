/*
 * Checks the two text helpers against tables of cases: SplitString cutting a line into fields at
 * one separator character, and ParseDouble reading a number from the front of a field and falling
 * back to zero.
 */
#include "core/TextFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextFields, SplitStringKeepsInnerAndLeadingEmptyFieldsAndDropsATrailingOne) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    // Only one trailing empty field is dropped: "a,b," gives two fields, "," still gives one empty
    // field, ",," gives two, and "" gives none.
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"", {}},
        {",", {""}},
        {",,", {"", ""}},
        {"abc", {"abc"}},
        {" 0 , 1.5,x", {" 0 ", " 1.5", "x"}},
        {"1,0,2.5,3,4,0,0,7,8,9", {"1", "0", "2.5", "3", "4", "0", "0", "7", "8", "9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitString(c.text, ','), c.fields) << '"' << c.text << '"';
    }
    // Only the given separator splits, so the comma stays inside the second field.
    EXPECT_EQ(SplitString("a;b,c", ';'), (std::vector<std::string>{"a", "b,c"}));
}

TEST(TextFields, ParseDoubleTakesTheLeadingNumberAndOtherwiseGivesZero) {
    struct Case {
        const char* text;
        double value;
    };
    // Anything a double cannot hold, or that is not finite, gives zero. Subnormal values are kept
    // as they are.
    const Case cases[] = {
        {"", 0.0},
        {"12.5", 12.5},
        {"  -3.25", -3.25},
        {"\t7", 7.0},
        {"4.5abc", 4.5},
        {"1e3", 1000.0},
        {"+2", 2.0},
        {"0x10", 16.0},
        {".5", 0.5},
        {"abc", 0.0},
        {"-", 0.0},
        {" ", 0.0},
        {"x1", 0.0},
        // A double cannot hold these.
        {"1e400", 0.0},
        {"-1e400", 0.0},
        {"1e-400", 0.0},
        // Subnormal: below the normal range but a double all the same.
        {"1e-310", 1e-310},
        {"-4.9e-324", -4.9e-324},
        // Not a coordinate.
        {"inf", 0.0},
        {"-infinity", 0.0},
        {"nan", 0.0},
        {"NAN(123)", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
    }
    // The string is three bytes long with a NUL in the middle; parsing stops at the NUL, giving 5
    // rather than 59.
    EXPECT_EQ(ParseDouble(std::string("5\0"
                                      "9",
                                      3)),
              5.0);
}
