#include "core/TextFields.h"

#include <cmath>
#include <cstdlib>

std::vector<std::string> SplitString(const std::string& text, char delimiter) {
    std::vector<std::string> fields;
    std::string current;
    for (const char c : text) {
        if (c == delimiter) {
            fields.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        fields.push_back(current);
    }
    return fields;
}

double ParseDouble(const std::string& text) {
    if (text.empty()) {
        return 0.0;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // No number at the start.
    if (end == begin) {
        return 0.0;
    }
    // A number too large for a double comes back as an infinity, like the
    // texts "inf" and "nan", which are numbers to strtod but no coordinate.
    // A number too small for the normal range is kept: strtod gives its
    // subnormal value (or 0 below the smallest subnormal), and its range
    // report for it is not an error here.
    if (!std::isfinite(value)) {
        return 0.0;
    }
    return value;
}
