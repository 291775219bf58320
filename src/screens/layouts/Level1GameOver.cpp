#include "game/quizzManager.h"
#include "screens/layouts/Builders.h"
#include "screens/layouts/Level1.h"

namespace zv {

using namespace layout;

void buildGameOverPanel(Engine& engine, Level1Parts& parts) {
  (void)engine;
  auto& panel = parts.canvas->addChild("Gameover", {0, 0, 1280, 720});
  picture(panel, look::kShade, {0, 0, 0.05f, 0.75f});
  panel.hide();
  parts.quiz->Gameover = Ref<SceneObject>(&panel);
}

}  // namespace zv
