#pragma once

#include <filesystem>
#include <string>

// A file-system path from a path text the host hands over: Windows style,
// with '\' separators, in the host's narrow characters.
//
// On Windows the text is taken as it stands, each byte widened to one
// character. Elsewhere the separators become '/' and the path is normalised
// lexically (".." steps back over the name before it), so a folder named on
// the way need not exist.
std::filesystem::path PathFromHostText(const std::string& text);
