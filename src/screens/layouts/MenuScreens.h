#pragma once

namespace zv {

class Engine;

// The screens around the quiz: the opening, the main menu and the stage selection.
void buildIntro(Engine& engine);
void buildMenu(Engine& engine);
void buildStage(Engine& engine);

}  // namespace zv
