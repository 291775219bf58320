// The opening screen: the title comes up over the stage lights while the ads package starts,
// then the main menu follows.
#include "screens/intro.h"

#include "platform/Engine.h"
#include "screens/layouts/Builders.h"
#include "screens/layouts/MenuScreens.h"

namespace zv {

using namespace layout;

void buildIntro(Engine& engine) {
  auto& root = engine.createRoot("Intro", {0, 0, 1280, 720});
  root.add<intro>();
  picture(root.addChild("Background", {0, 0, 1280, 720}), look::kBackground);

  auto& glow = root.addChild("Glow", {340, 20, 600, 460});
  picture(glow, look::kGlow, {1, 0.82f, 0.4f, 0.35f});
  glow.add<AnimationController>().idling(Tween{Tween::Kind::Pulse, 3.2f, false, true, 0, 0, 0.06f});

  auto& logo = root.addChild("Logo", {540, 80, 200, 200});
  picture(logo, look::kLogo);
  logo.add<AnimationController>().on("show", Tween{Tween::Kind::FadeIn, 1.2f}).setTrigger("show");

  auto& title = root.addChild("Title", {0, 300, 1280, 110});
  label(title, "Zandrovia", 96, look::kGold).bold = true;
  title.add<AnimationController>()
      .on("show", Tween{Tween::Kind::SlideIn, 1.0f, false, false, 0, 40})
      .setTrigger("show");

  auto& tagline = root.addChild("Tagline", {0, 414, 1280, 50});
  label(tagline, "Quinze questions, dix-huit étapes, un million à gagner", 30, look::kSilver);
  tagline.add<AnimationController>().on("show", Tween{Tween::Kind::FadeIn, 1.8f}).setTrigger("show");

  auto& loading = root.addChild("Loading", {0, 600, 1280, 40});
  label(loading, "Le plateau se prépare…", 24, look::kDim);
  loading.add<AnimationController>().idling(Tween{Tween::Kind::Blink, 2.0f, false, true, 0, 0, 0.5f});
}

}  // namespace zv
