// The stage selection: start-up, picking stages and their stars, play, the all-stages victory,
// the stage-name label and the table slider, on the real "Stage" screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "ScreenWorld.h"
#include "screens/changetablemarahil.h"
#include "screens/layouts/Screens.h"
#include "screens/marahilmossabak.h"
#include "screens/txtmarahil.h"

namespace zv {
namespace {

using test::ScreenWorld;

std::string stageButton(int id) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "Stage/Table/Page%d/Stage%02d", (id - 1) / 6 + 1, id);
  return buf;
}

struct StageScreen : ScreenWorld {
  StageScreen() { store.writeString(keys::kTheName, "Inès"); }
  void open() { load("Stage"); }
  marahilmossabak& stage() { return part<marahilmossabak>("Stage"); }
  bool playEnabled() { return part<Button>("Stage/Play").interactable; }
  int starsShown() {
    int n = 0;
    for (int i = 1; i <= 3; ++i) n += shown("Stage/Infomarahil/Star" + std::to_string(i));
    return n;
  }
  Color nameColour() { return part<TextLabel>("Stage/Infomarahil/TxtInfomarahil").color; }
  std::string infoText() { return text("Stage/Infomarahil/TxtInfomarahil"); }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

TEST(StageSelection, StartsWithNothingSelectedAndGreetsThePlayer) {
  StageScreen w;
  w.store.writeInt(keys::kIdMarhla, 7);
  w.open();
  EXPECT_FALSE(w.playEnabled());
  EXPECT_FALSE(w.shown("Stage/Infomarahil"));
  EXPECT_FALSE(w.shown("Stage/CircleLight"));
  EXPECT_FALSE(w.shown("Stage/Bigvictoire"));
  EXPECT_EQ(w.infoText(), "");
  EXPECT_EQ(w.nameColour(), kWhite);
  EXPECT_EQ(w.text("Stage/Marhabatxt"), "Bonjour Inès");
  EXPECT_EQ(w.text("Stage/Bigvictoire/Card/NameVectoire"), "Inès");
  EXPECT_EQ(w.soundCount("changebtn"), 1);
  EXPECT_EQ(w.store.readInt(keys::kIdMarhla), 7) << "the stored selection is left alone";
  EXPECT_FALSE(w.tap("Stage/Play"));
}

TEST(StageSelection, AnEmptyNameLeavesTheGreetingWithItsBlank) {
  StageScreen w;
  w.store.writeString(keys::kTheName, "");
  w.open();
  EXPECT_EQ(w.text("Stage/Marhabatxt"), "Bonjour ");
  EXPECT_EQ(w.text("Stage/Bigvictoire/Card/NameVectoire"), "");
}

TEST(StageSelection, EveryButtonSelectsItsOwnStage) {
  StageScreen w;
  w.open();
  for (int id = 1; id <= 18; ++id) {
    // The table slides a page at a time; every button is reachable through the arrows.
    if (id == 7) {
      ASSERT_TRUE(w.tap("Stage/BtnIn"));
    }
    if (id == 13) {
      ASSERT_TRUE(w.tap("Stage/BtnIn2"));
    }
    ASSERT_TRUE(w.tap(stageButton(id))) << id;
    EXPECT_EQ(w.store.readInt(keys::kIdMarhla), id);
    char name[16];
    std::snprintf(name, sizeof name, "Stage %02d", id);
    EXPECT_EQ(w.infoText(), name);
  }
}

TEST(StageSelection, TheBestBalanceGivesTheStarsAndWhetherTheStageCanBePlayed) {
  struct Case {
    int best;
    int stars;
    bool playable;
  } cases[] = {{0, 0, true},     {999, 0, true},    {1000, 1, true},    {31999, 1, true},
               {32000, 2, true}, {999999, 2, true}, {1000000, 3, false}};
  for (const Case& c : cases) {
    StageScreen w;
    w.store.writeInt(keys::soldeTop(4), c.best);
    w.open();
    ASSERT_TRUE(w.tap(stageButton(4)));
    SCOPED_TRACE(c.best);
    EXPECT_EQ(w.starsShown(), c.stars);
    EXPECT_TRUE(w.shown("Stage/Infomarahil"));
    EXPECT_EQ(w.playEnabled(), c.playable);
    EXPECT_EQ(w.shown("Stage/CircleLight"), c.playable);
    EXPECT_EQ(w.infoText(), c.playable ? "Stage 04" : "Vous avez réussi cette étape");
    EXPECT_EQ(w.nameColour(), c.playable ? kWhite : kGreen);
    EXPECT_EQ(w.soundCount("click"), 1);
  }
}

TEST(StageSelection, AWonStageCannotBeStartedButAPlayableOneAfterItCan) {
  StageScreen w;
  w.store.writeInt(keys::soldeTop(2), 1000000);
  w.store.writeInt(keys::soldeTop(3), 1000);
  w.open();
  ASSERT_TRUE(w.tap(stageButton(3)));
  ASSERT_TRUE(w.tap(stageButton(2)));
  EXPECT_FALSE(w.playEnabled());
  EXPECT_FALSE(w.shown("Stage/CircleLight"));
  EXPECT_FALSE(w.tap("Stage/Play"));
  w.frames(2);
  EXPECT_EQ(w.engine.currentScreen(), "Stage");

  ASSERT_TRUE(w.tap(stageButton(3)));
  EXPECT_TRUE(w.playEnabled());
  EXPECT_TRUE(w.shown("Stage/CircleLight"));
  EXPECT_EQ(w.nameColour(), kWhite);
  EXPECT_EQ(w.infoText(), "Stage 03");
  EXPECT_EQ(w.starsShown(), 1);
  EXPECT_EQ(w.store.readInt(keys::kIdMarhla), 3) << "the last selection counts";

  ASSERT_TRUE(w.tap("Stage/Play"));
  EXPECT_EQ(w.engine.currentScreen(), "Level1");
  // The load comes first; the click still plays, on the screen being left.
  const auto& all = w.engine.events().all();
  auto load = std::find_if(all.rbegin(), all.rend(), [](const Event& e) { return e.kind == "load"; });
  ASSERT_NE(load, all.rend());
  EXPECT_EQ(load->str("screen"), "Level1");
  EXPECT_EQ(w.soundCount("click"), 4);  // three selections and the play button
}

TEST(StageSelection, TheAllStagesVictoryComesOnceAfterTheEighteenthWin) {
  struct Case {
    int marahil;
    bool shown;
    int stored;
  } cases[] = {{17, false, 17}, {18, true, 19}, {19, false, 19}};
  for (const Case& c : cases) {
    StageScreen w;
    w.store.writeInt(keys::kMarahil, c.marahil);
    w.open();
    SCOPED_TRACE(c.marahil);
    EXPECT_EQ(w.shown("Stage/Bigvictoire"), c.shown);
    EXPECT_EQ(w.store.readInt(keys::kMarahil), c.stored);
    EXPECT_EQ(w.soundCount("fin"), c.shown ? 1 : 0);
    EXPECT_EQ(w.count("sound", "op", "stop"), c.shown ? 1 : 0);
    if (!c.shown) continue;
    EXPECT_EQ(w.text("Stage/Bigvictoire/Card/NameVectoire"), "Inès");
    // Closing it reloads the selection, which no longer shows it.
    ASSERT_TRUE(w.tap("Stage/Bigvictoire/Card/Close"));
    w.frames(1);
    EXPECT_EQ(w.engine.currentScreen(), "Stage");
    EXPECT_FALSE(w.shown("Stage/Bigvictoire"));
    EXPECT_EQ(w.soundCount("fin"), 1);
  }
}

TEST(StageSelection, AStageIdOutsideTheTableHasNoName) {
  StageScreen w;
  w.open();
  for (const char* arg : {"0", "19", "-3", "x"}) {
    auto& probe =
        w.at("Stage")->addChild("Probe").add<Button>("marahilmossabak.selectionmarhala " + std::string(arg));
    probe.target = Ref<SceneObject>(w.at("Stage"));
    ASSERT_TRUE(probe.press()) << arg;
    EXPECT_EQ(w.infoText(), "") << arg;
  }
}

TEST(StageNameLabel, ShowsTheSelectedStageAndThePlayerOnThePausePanel) {
  struct Case {
    int id;
    const char* name;
  } cases[] = {{1, "Stage 01"}, {3, "Stage 03"}, {18, "Stage 18"}, {0, ""}, {19, ""}, {-2, ""}};
  for (const Case& c : cases) {
    ScreenWorld w;
    w.store.writeString(keys::kTheName, "Anouk");
    w.startGame(c.id);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(w.text("Canvas/PausePanel/Card/StageName"), c.name);
    EXPECT_EQ(w.text("Canvas/PausePanel/Card/Player"), "Anouk");
  }
}

TEST(StageTable, TheArrowsMoveTheTableBetweenItsThreePositions) {
  StageScreen w;
  w.open();
  auto arrows = [&] {
    std::string s;
    for (const char* a : {"BtnIn", "BtnIn2", "BtnOut", "BtnOut2"})
      if (w.shown(std::string("Stage/") + a)) s += std::string(s.empty() ? "" : " ") + a;
    return s;
  };
  auto offset = [&] { return w.part<AnimationController>("Stage/Table").look().dx; };
  EXPECT_EQ(arrows(), "BtnIn");
  EXPECT_EQ(offset(), 0);

  struct Step {
    const char* arrow;
    const char* trigger;
    const char* after;
    float dx;
  } steps[] = {
      {"BtnIn", "in", "BtnIn2 BtnOut", -1280},     {"BtnIn2", "in2", "BtnOut2", -2560},
      {"BtnOut2", "out2", "BtnIn2 BtnOut", -1280}, {"BtnOut", "out", "BtnIn", 0},
      {"BtnIn", "in", "BtnIn2 BtnOut", -1280},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.arrow);
    w.engine.events().clear();
    ASSERT_TRUE(w.tap(std::string("Stage/") + s.arrow));
    EXPECT_EQ(arrows(), s.after);
    EXPECT_EQ(w.soundCount("crono"), 1);
    EXPECT_EQ(w.count("trigger", "trigger", s.trigger), 1);
    w.run(0.5);
    EXPECT_FLOAT_EQ(offset(), s.dx);
  }
  // A new visit starts in the first position again.
  w.load("Stage");
  EXPECT_EQ(arrows(), "BtnIn");
  EXPECT_EQ(offset(), 0);
}

}  // namespace
}  // namespace zv
