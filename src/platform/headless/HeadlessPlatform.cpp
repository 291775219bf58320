#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <filesystem>

namespace zv {

RgbImage HeadlessPlatform::captureScreen() {
  if (renderer) return renderer(size.width, size.height);
  RgbImage img;
  img.width = size.width;
  img.height = size.height;
  img.pixels.assign(static_cast<size_t>(size.width) * size.height * 3, 0);
  // A night-blue field, so that a capture without a renderer is still a valid picture.
  for (size_t i = 0; i < img.pixels.size(); i += 3) {
    img.pixels[i] = 10;
    img.pixels[i + 1] = 16;
    img.pixels[i + 2] = 48;
  }
  return img;
}

namespace {

std::string userDir(const char* xdgVar, const char* fallback) {
  std::filesystem::path base;
  if (const char* x = std::getenv(xdgVar); x && *x) {
    base = x;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / fallback;
  } else {
    base = std::filesystem::temp_directory_path();
  }
  std::filesystem::path dir = base / "zandrovia";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

}  // namespace

std::string defaultDataDir() {
  return userDir("XDG_DATA_HOME", ".local/share");
}
std::string defaultCacheDir() {
  return userDir("XDG_CACHE_HOME", ".cache");
}

}  // namespace zv
