#pragma once
#include <string>
#include <string_view>

namespace zv::keys {

// The whole saved state of the game lives under these keys.
inline constexpr std::string_view kIdMarhla = "idMarhla";
inline constexpr std::string_view kMarahil = "Marahil";
inline constexpr std::string_view kSoldeTop = "soldeTop";
inline constexpr std::string_view kSoldeTopTemp = "soldeTopTemp";
inline constexpr std::string_view kTheName = "thename";
inline constexpr std::string_view kLoginUser = "loginuser";

// A per-stage key: the prefix directly followed by the stage id's decimal digits
// ("soldeTop7", "soldeTopTemp12").
inline std::string stageKey(std::string_view prefix, int stageId) {
  std::string key;
  key.reserve(prefix.size() + 11);
  key.append(prefix);
  key.append(std::to_string(stageId));
  return key;
}

inline std::string soldeTop(int stageId) {
  return stageKey(kSoldeTop, stageId);
}
inline std::string soldeTopTemp(int stageId) {
  return stageKey(kSoldeTopTemp, stageId);
}

}  // namespace zv::keys
