/*
 * Widens each byte to the same-valued wchar_t, so bytes above 0x7F become U+0080–U+00FF without
 * any UTF-8 decoding.
 */
#include "platform/FilePath.h"

std::filesystem::path PathFromHostText(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (const char c : text) {
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return std::filesystem::path(wide);
}
