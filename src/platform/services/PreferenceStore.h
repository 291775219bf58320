#pragma once
#include <string>
#include <string_view>

namespace zv {

// The persistent key/value store of integers and strings. No operation fails towards the
// game: an absent key reads 0 or "".
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int readInt(std::string_view key) = 0;
  virtual void writeInt(std::string_view key, int value) = 0;
  virtual std::string readString(std::string_view key) = 0;
  virtual void writeString(std::string_view key, std::string_view value) = 0;
  virtual void deleteAll() = 0;

  // For tools and tests: whether the key holds a value, and of which kind.
  enum class Kind { Absent, Int, String };
  virtual Kind kindOf(std::string_view key) = 0;
};

}  // namespace zv
