/*
 * Turns a Windows-style host path text into a POSIX path: separators swapped, then lexically
 * normalised.
 */
#include "platform/FilePath.h"

#include <algorithm>

std::filesystem::path PathFromHostText(const std::string& text) {
    std::string posix = text;
    // Example: "a\b\..\c" becomes "a/b/../c", which normalises to "a/c".
    std::replace(posix.begin(), posix.end(), '\\', '/');
    return std::filesystem::path(posix).lexically_normal();
}
