#include "screens/intro.h"

#include "platform/Engine.h"

namespace zv {

// Nothing waits for the ads package: it loads its ads in the background.
void intro::created() {
  ads().initialise();
}

void intro::started() {
  startSequence(Menuu());
}

Sequence intro::Menuu() {
  co_await wait(4.1);
  loadScreen("Menu");
}

}  // namespace zv
