#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/services/PreferenceStore.h"

namespace zv {

// Lets maps keyed by std::string be searched with a std::string_view, so a read by key
// never builds a temporary string.
struct StringViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// One key's value. An int and a string are separate kinds: a key holds one or the other.
struct PrefValue {
  PreferenceStore::Kind kind = PreferenceStore::Kind::Absent;
  int number = 0;    // meaningful when kind == Int
  std::string text;  // meaningful when kind == String
};

// Preferences that live only as long as the process: the store of tests, and the fallback
// when the disk cannot be used. SqliteStore also keeps its cache in one.
class MemoryStore : public PreferenceStore {
 public:
  int readInt(std::string_view key) override;
  void writeInt(std::string_view key, int value) override;
  std::string readString(std::string_view key) override;
  void writeString(std::string_view key, std::string_view value) override;
  void deleteAll() override;
  Kind kindOf(std::string_view key) override;

  // Store the value; false when the key already held exactly this kind and value, which
  // is how SqliteStore knows it can skip the disk. May throw std::bad_alloc.
  bool setInt(std::string_view key, int value);
  bool setString(std::string_view key, std::string_view value);

  // nullptr when the key is absent.
  const PrefValue* find(std::string_view key) const;
  void clear() noexcept { values_.clear(); }
  std::size_t size() const noexcept { return values_.size(); }

 private:
  std::unordered_map<std::string, PrefValue, StringViewHash, std::equal_to<>> values_;
};

}  // namespace zv
