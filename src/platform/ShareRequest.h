#pragma once
#include <string>

#include "platform/services/ShareSheet.h"

namespace zv {

class Engine;

// A request to the share sheet, built by chained calls and sent by share():
//   ShareRequest(engine).addFile(path).setSubject(s).setText(t).share();
class ShareRequest {
 public:
  explicit ShareRequest(Engine& engine) : engine_(engine) {}

  ShareRequest& addFile(std::string path, std::string type = {});
  ShareRequest& setSubject(std::string subject);
  ShareRequest& setText(std::string text);
  // Opens the share sheet with the request and returns at once; no result comes back.
  void share();

  const ShareContent& content() const { return content_; }

 private:
  Engine& engine_;
  ShareContent content_;
};

}  // namespace zv
