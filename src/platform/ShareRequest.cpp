#include "platform/ShareRequest.h"

#include "platform/Engine.h"

namespace zv {

ShareRequest& ShareRequest::addFile(std::string path, std::string type) {
  content_.file = std::move(path);
  content_.fileType = std::move(type);
  return *this;
}

ShareRequest& ShareRequest::setSubject(std::string subject) {
  content_.subject = std::move(subject);
  return *this;
}

ShareRequest& ShareRequest::setText(std::string text) {
  content_.text = std::move(text);
  return *this;
}

void ShareRequest::share() {
  engine_.share(content_);
}

}  // namespace zv
