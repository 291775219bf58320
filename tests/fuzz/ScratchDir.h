#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zv::fuzz {

// The folder one fuzzing process writes its files to, fresh for the process and removed when
// it exits; a crash leaves it, so scripts/fuzz points ZV_FUZZ_SCRATCH at a folder it removes.
// In memory where the machine has it: the targets write files for every input.
inline const std::filesystem::path& scratchDir(const char* what) {
  namespace fs = std::filesystem;
  static const fs::path* dir = [what] {
    const char* chosen = std::getenv("ZV_FUZZ_SCRATCH");
    const fs::path base = chosen && *chosen        ? fs::path(chosen)
                          : fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                                   : fs::temp_directory_path();
    std::string pattern = (base / (std::string("zv-fuzz-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(*dir, ec);
    });
    return new fs::path(pattern);  // never freed: the exit handler needs it after static destructors
  }();
  return *dir;
}

}  // namespace zv::fuzz
