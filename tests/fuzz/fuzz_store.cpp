// A store file of any bytes, as a damaged disk or an interrupted copy could leave it: opening
// it must not crash, it must give a store that reads and writes, and, unless the store
// warned that the disk refused a write, what was written must be there after a reopen.
//
// The input is prefs.sqlite3; when it holds the marker "ZVWAL---", the bytes after the
// marker become the journal prefs.sqlite3-wal that a killed game leaves behind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "ScratchDir.h"
#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWalMarker = "ZVWAL---";

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_store: %s\n", what);
  std::abort();
}

void emptyFolder(const fs::path& dir) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
}

void writeFile(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  require(static_cast<bool>(out), "cannot write the scratch file");
}

int lines(const std::ostringstream& s) {
  const std::string t = s.str();
  return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
}

struct Written {
  int best;
  int stage;
  std::string name;
};

// What any game does at start: read its keys, then write some.
Written play(zv::PreferenceStore& store, bool reset) {
  const int old = store.readInt("soldeTop1");
  (void)store.readString("thename");
  (void)store.kindOf("idMarhla");
  (void)store.readInt("Marahil");
  if (reset) store.deleteAll();
  Written w{old == 250000 ? 500000 : 250000, 7, "Zoé « la fusée »"};
  store.writeInt("soldeTop1", w.best);
  store.writeInt("soldeTopTemp1", 0);
  store.writeInt("idMarhla", w.stage);
  store.writeString("thename", w.name);
  store.writeInt("loginuser", 1);
  require(store.readInt("soldeTop1") == w.best, "a read misses the value just written");
  require(store.readString("thename") == w.name, "a read misses the name just written");
  require(store.kindOf("idMarhla") == zv::PreferenceStore::Kind::Int, "an int key lost its kind");
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const fs::path& dir = zv::fuzz::scratchDir("store");
  emptyFolder(dir);
  const size_t marker = input.find(kWalMarker);
  writeFile(dir / "prefs.sqlite3", input.substr(0, marker));
  if (marker != std::string_view::npos) {
    writeFile(dir / "prefs.sqlite3-wal", input.substr(marker + kWalMarker.size()));
  }

  std::ostringstream warnings;
  bool onDisk = false;
  bool refused = false;
  Written w{};
  {
    std::unique_ptr<zv::PreferenceStore> store = zv::SqliteStore::open(dir.string(), warnings);
    require(store != nullptr, "open gave no store");
    const int atOpen = lines(warnings);
    require(atOpen <= 1, "more than one warning at open");
    onDisk = dynamic_cast<zv::SqliteStore*>(store.get()) != nullptr;
    w = play(*store, size % 2 == 1);
    refused = lines(warnings) > atOpen;
  }
  if (!onDisk || refused) return 0;

  std::ostringstream again;
  std::unique_ptr<zv::PreferenceStore> store = zv::SqliteStore::open(dir.string(), again);
  require(again.str().empty(), "the store warns about a file it wrote itself");
  require(dynamic_cast<zv::SqliteStore*>(store.get()) != nullptr, "the store's own file is refused");
  require(store->readInt("soldeTop1") == w.best, "a written best balance is lost");
  require(store->readInt("idMarhla") == w.stage, "a written stage is lost");
  require(store->readString("thename") == w.name, "a written name is lost");
  require(store->readInt("loginuser") == 1, "a written flag is lost");
  return 0;
}
