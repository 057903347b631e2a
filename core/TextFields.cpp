#include "core/TextFields.h"

#include <cerrno>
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
    errno = 0;
    const double value = std::strtod(begin, &end);
    // No number at the start, or one a double cannot hold.
    if (end == begin || errno == ERANGE) {
        return 0.0;
    }
    // "inf" and "nan" are numbers to strtod, but no coordinate.
    if (!std::isfinite(value)) {
        return 0.0;
    }
    return value;
}
