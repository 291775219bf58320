#pragma once
#include <string>

namespace zv {

struct ShareContent {
  std::string file;
  std::string fileType;
  std::string subject;
  std::string text;
};

// The platform's share sheet: opens with the content and returns at once.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const ShareContent& content) = 0;
};

}  // namespace zv
