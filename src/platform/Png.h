#pragma once
#include <string>
#include <vector>

#include "platform/services/Platform.h"

namespace zv {

std::vector<unsigned char> encodePng(const RgbImage& image);
// Replaces any earlier file; false when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace zv
