#pragma once

// Splitting a text record into fields and reading a number from a field, as
// the frame loop does with the door gunners' target record.

#include <string>
#include <vector>

// The fields of `text` between the delimiters, in order. Two delimiters in a
// row, or one at the start, give an empty field; a trailing empty field is
// dropped, and an empty text gives no fields at all:
// "a,,b" → a, "", b;  "a,b," → a, b;  ",a" → "", a.
std::vector<std::string> SplitString(const std::string& text, char delimiter);

// The number at the start of `text` (leading white space skipped, the rest
// after the number ignored). 0.0 for an empty text, a text that does not
// begin with a number, a number outside the range of a double, and a text
// that reads as infinity or not-a-number. A subnormal number ("1e-310") is a
// double and reads as itself.
double ParseDouble(const std::string& text);
