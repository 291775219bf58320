// The whole road of a player through the real screens: launch, name, stage, game, game over,
// menu and a new game; once by pressing buttons by path, once through the headless driver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ScreenWorld.h"
#include "app/Driver.h"

namespace zv {
namespace {

using test::ScreenWorld;
using test::starsOn;

TEST(Road, LaunchNameStageGameGameOverMenuAndANewGame) {
  ScreenWorld w(true);
  w.load(firstScreen(w.engine));
  EXPECT_EQ(w.engine.currentScreen(), "intro");
  w.run(4.1);
  ASSERT_EQ(w.engine.currentScreen(), "Menu");

  ASSERT_TRUE(w.tap("Menu/Play"));
  w.type("Menu/Start/Card/NewUser/Input", "Inès");
  ASSERT_TRUE(w.tap("Menu/Start/Card/NewUser/Confirm"));
  ASSERT_EQ(w.engine.currentScreen(), "Stage");
  w.frames(1);
  EXPECT_EQ(w.text("Stage/Marhabatxt"), "Bonjour Inès");

  ASSERT_TRUE(w.tap("Stage/Table/Page1/Stage01"));
  ASSERT_TRUE(w.tap("Stage/Play"));
  ASSERT_EQ(w.engine.currentScreen(), "Level1");
  w.frames(1);
  for (int i = 0; i < 5; ++i) {  // up to 1000: one star
    ASSERT_LT(w.untilCanPlay(), 60 * 30);
    w.pressRight();
  }
  w.untilCanPlay();
  w.pressWrong();
  w.run(3);
  ASSERT_TRUE(w.tap("SecondChance/Asckreward/Decline"));
  w.frames(1);
  ASSERT_TRUE(w.shown("Gameover"));
  EXPECT_EQ(w.engine.timeScale(), 0) << "the game stands frozen behind its panel";
  EXPECT_EQ(starsOn(w, "Gameover/Stars"), 1);

  // Back to the menu: time runs again, the player is known.
  ASSERT_TRUE(w.tap("Gameover/Menu"));
  ASSERT_EQ(w.engine.currentScreen(), "Menu");
  w.frames(1);
  EXPECT_EQ(w.engine.timeScale(), 1);
  EXPECT_TRUE(w.shown("Menu/Reset"));
  EXPECT_EQ(w.text("Menu/Marhabatxt/Name"), "Inès");

  ASSERT_TRUE(w.tap("Menu/Play"));
  ASSERT_TRUE(w.tap("Menu/Start/Card/StageBtn/Go"));
  ASSERT_EQ(w.engine.currentScreen(), "Stage");
  w.frames(1);
  EXPECT_EQ(starsOn(w, "Stage/Table/Page1/Stage01"), 1);
  ASSERT_TRUE(w.tap("Stage/Table/Page1/Stage01"));
  ASSERT_TRUE(w.tap("Stage/Play"));
  ASSERT_EQ(w.engine.currentScreen(), "Level1");
  w.frames(1);

  // The new game runs: its intro passes and a question of stage 1 comes up.
  EXPECT_EQ(w.quiz().score, -1);
  EXPECT_EQ(w.untilCanPlay(), 522);
  EXPECT_EQ(w.question().rfind("S1P1Q", 0), 0u);
  EXPECT_FALSE(w.quiz().Gameover->shownSelf());

  // Replaying from a game over goes straight to the stages.
  w.engine.queueInput([&w] { w.quiz().GameHover(); });
  w.frames(2);
  ASSERT_TRUE(w.tap("Gameover/Replay"));
  EXPECT_EQ(w.engine.currentScreen(), "Stage");
  w.frames(1);
  EXPECT_EQ(w.engine.timeScale(), 1);
}

// One command a line to the driver; every answer parsed.
struct DriverRoad : ScreenWorld {
  DriverRoad() : driver(engine, platform, nullptr, kFps, out) {}
  nlohmann::json send(const std::string& line) {
    out.str("");
    driver.command(line);
    std::string last, l;
    std::istringstream in(out.str());
    while (std::getline(in, l)) last = l;
    return nlohmann::json::parse(last);
  }
  std::string screen() { return send("time")["screen"]; }

  std::ostringstream out;
  Driver driver;
};

TEST(Road, PlayedThroughTheDriver) {
  DriverRoad d;
  d.engine.loadScreenNow(firstScreen(d.engine));
  d.driver.stepFrames(1);
  const char* script[] = {
      "run 4.2",
      "press Menu/Play",
      "type Menu/Start/Card/NewUser/Input Inès",
      "press Menu/Start/Card/NewUser/Confirm",
      "frames 1",
      "press Stage/Table/Page1/BtnIn",  // not a button: refused
      "press Stage/BtnIn",
      "press Stage/BtnOut",
      "press Stage/Table/Page1/Stage02",
      "press Stage/Play",
      "frames 1",
      "run 9",
      "press Canvas/Hud/Pause",
      "run 1",
      "press Canvas/Hud/Pause",
      "press Canvas/Hud/BackUI/Quit",
      "press Canvas/Gameout/Card/Yes",
      "frames 1",
      "press Gameover/Share",
      "press Gameover/Menu",
      "frames 1",
      "press Menu/Play",
      "press Menu/Start/Card/StageBtn/Go",
      "frames 1",
      "press Stage/Table/Page1/Stage02",
      "press Stage/Play",
      "frames 1",
  };
  d.bank.set(2, test::fixturePool(2, 1, 8), test::fixturePool(2, 2, 14));
  int errors = 0;
  for (const char* line : script) {
    nlohmann::json answer = d.send(line);
    if (answer.contains("error")) {
      ++errors;
      EXPECT_EQ(std::string(line), "press Stage/Table/Page1/BtnIn") << answer.dump();
    }
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(d.screen(), "Level1");
  EXPECT_EQ(d.count("share", "subject", "Zandrovia"), 1);
  EXPECT_EQ(d.count("load", "screen", "Level1"), 2);
  EXPECT_EQ(d.store.readString(keys::kTheName), "Inès");
  EXPECT_EQ(d.store.readInt(keys::kIdMarhla), 2);

  nlohmann::json t = d.send("time");
  EXPECT_EQ(t["timeScale"], 1.0);
  const double before = t["time"];
  d.send("run 9");
  EXPECT_NEAR(static_cast<double>(d.send("time")["time"]) - before, 9.0, 1e-6);
  nlohmann::json quiz = d.send("inspect Canvas quizzManager");
  EXPECT_EQ(quiz["canPlay"], true);
  EXPECT_EQ(quiz["reponse"].get<std::string>().rfind("right 2.1.", 0), 0u) << "a question of stage 2 is up";
}

}  // namespace
}  // namespace zv
