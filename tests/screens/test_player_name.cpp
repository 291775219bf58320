// The player name on the real main menu: first launch, entering and storing a name, a known
// player, and the reset confirmation panel.
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "screens/BestScor.h"

namespace zv {
namespace {

using test::ScreenWorld;

const std::string kInput = "Menu/Start/Card/NewUser/Input";

struct MenuScreen : ScreenWorld {
  void open() { load("Menu"); }
  // The start button, then the name typed and confirmed.
  bool enter(const std::string& name) {
    if (!shown(kInput) && !tap("Menu/Play")) return false;
    type(kInput, name);
    return tap("Menu/Start/Card/NewUser/Confirm");
  }
  bool newPlayerState() {
    return at("Menu/Start/Card/NewUser")->shownSelf() && !at("Menu/Start/Card/StageBtn")->shownSelf() &&
           !shown("Menu/Reset") && !shown("Menu/Marhabatxt");
  }
};

TEST(PlayerName, FirstLaunchOffersTheNameEntryAndNothingElse) {
  MenuScreen w;
  w.open();
  EXPECT_TRUE(w.newPlayerState());
  EXPECT_EQ(w.text("Menu/Marhabatxt/Name"), "");
  EXPECT_EQ(w.text("Menu/ResetAtention/Card/Name"), "");
  EXPECT_FALSE(w.shown("Menu/Start")) << "the entry opens with the start button";
  ASSERT_TRUE(w.tap("Menu/Play"));
  EXPECT_TRUE(w.shown("Menu/Start/Card/NewUser/Input"));
  EXPECT_FALSE(w.tap("Menu/Start/Card/StageBtn/Go"));
  EXPECT_EQ(w.soundCount("click"), 1);
}

TEST(PlayerName, AnEmptyNameIsRefusedWithAWarningThenANameOpensTheStages) {
  MenuScreen w;
  w.open();
  ASSERT_TRUE(w.enter(""));
  EXPECT_TRUE(w.shown("Menu/Start/Card/NewUser/Obligatoir"));
  EXPECT_EQ(w.soundCount("click"), 2);
  w.frames(2);
  EXPECT_EQ(w.engine.currentScreen(), "Menu");
  EXPECT_EQ(w.store.kindOf(keys::kTheName), PreferenceStore::Kind::Absent);
  EXPECT_EQ(w.store.kindOf(keys::kLoginUser), PreferenceStore::Kind::Absent);

  w.type(kInput, "Inès");
  bool warningAfter = true;
  w.engine.queueInput([&w, &warningAfter] {
    w.part<BestScor>("Menu").StoreName();
    warningAfter = w.at("Menu/Start/Card/NewUser/Obligatoir")->shownSelf();
  });
  w.frames(1);
  EXPECT_FALSE(warningAfter) << "the second attempt starts by hiding the warning";
  EXPECT_EQ(w.engine.currentScreen(), "Stage");
  EXPECT_EQ(w.store.readString(keys::kTheName), "Inès");
  EXPECT_EQ(w.store.readInt(keys::kLoginUser), 1);
  w.frames(1);
  EXPECT_EQ(w.text("Stage/Marhabatxt"), "Bonjour Inès");
}

TEST(PlayerName, AnyTypedTextIsAcceptedAsItStandsUpToTheInputsLimit) {
  struct Case {
    std::string typed;
    std::string stored;
  } cases[] = {
      {" ", " "},
      {"  Zoé  ", "  Zoé  "},
      {"Ünal 🎲", "Ünal 🎲"},
      {"Anne-Sophie de la Tour d'Auvergne", "Anne-Sophie de la To"},  // 20 characters
      {"ééééééééééééééééééééé", "éééééééééééééééééééé"},
  };
  for (const Case& c : cases) {
    MenuScreen w;
    w.open();
    ASSERT_TRUE(w.enter(c.typed));
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(w.engine.currentScreen(), "Stage");
    EXPECT_EQ(w.store.readString(keys::kTheName), c.stored);
  }
}

TEST(PlayerName, OnlyALoginOfOneMakesAKnownPlayer) {
  struct Case {
    int login;
    bool known;
  } cases[] = {{1, true}, {2, false}, {0, false}, {-1, false}};
  for (const Case& c : cases) {
    MenuScreen w;
    w.store.writeString(keys::kTheName, "Malik");
    w.store.writeInt(keys::kLoginUser, c.login);
    w.open();
    SCOPED_TRACE(c.login);
    EXPECT_EQ(w.newPlayerState(), !c.known);
    EXPECT_EQ(w.shown("Menu/Reset"), c.known);
    EXPECT_EQ(w.shown("Menu/Marhabatxt"), c.known);
    // The labels show the stored name either way.
    EXPECT_EQ(w.text("Menu/Marhabatxt/Name"), "Malik");
    EXPECT_EQ(w.text("Menu/ResetAtention/Card/Name"), "Malik");
    ASSERT_TRUE(w.tap("Menu/Play"));
    EXPECT_EQ(w.tap("Menu/Start/Card/StageBtn/Go"), c.known);
  }
}

TEST(PlayerName, ANewNameReplacesTheOldOne) {
  MenuScreen w;
  w.store.writeString(keys::kTheName, "Malik");
  w.store.writeInt(keys::kLoginUser, 2);
  w.open();
  ASSERT_TRUE(w.enter("Nour"));
  EXPECT_EQ(w.store.readString(keys::kTheName), "Nour");
  EXPECT_EQ(w.store.readInt(keys::kLoginUser), 1);
  w.load("Menu");
  EXPECT_FALSE(w.newPlayerState());
  EXPECT_EQ(w.text("Menu/Marhabatxt/Name"), "Nour");
}

TEST(PlayerName, TheResetConfirmationOpensAndClosesWithoutResetting) {
  MenuScreen w;
  w.store.writeString(keys::kTheName, "Malik");
  w.store.writeInt(keys::kLoginUser, 1);
  w.store.writeInt(keys::soldeTop(3), 32000);
  w.open();
  EXPECT_FALSE(w.shown("Menu/ResetAtention"));
  ASSERT_TRUE(w.tap("Menu/Reset"));
  EXPECT_TRUE(w.shown("Menu/ResetAtention"));
  ASSERT_TRUE(w.tap("Menu/ResetAtention/Card/No"));
  EXPECT_FALSE(w.shown("Menu/ResetAtention"));
  EXPECT_EQ(w.soundCount("click"), 2);
  EXPECT_EQ(w.store.readInt(keys::soldeTop(3)), 32000);
  EXPECT_EQ(w.store.readInt(keys::kLoginUser), 1);
}

}  // namespace
}  // namespace zv
