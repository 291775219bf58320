#include "screens/layouts/Screens.h"

#include "platform/Engine.h"

namespace zv {

void registerScreens(Engine& engine) { (void)engine; }

std::string firstScreen(const Engine& engine) {
  for (const char* name : {"intro", "Menu", "Level1"})
    if (engine.hasScreen(name)) return name;
  return {};
}

}  // namespace zv
