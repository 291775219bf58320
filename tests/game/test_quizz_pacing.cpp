// Pacing of one game: the intro, the pause after each right answer, the pools, the gate.
#include <gtest/gtest.h>

#include "support/QuizWorld.h"

namespace zv {
namespace {

using test::QuizWorld;

TEST(QuizPacing, FirstQuestionComesAfterTheIntroAndTheNameBannerLeavesThen) {
  QuizWorld w;
  w.store.writeString(keys::kTheName, "Inès");
  w.startGame();
  EXPECT_EQ(w.quiz().score, -1);
  EXPECT_FALSE(w.quiz().canPlay);
  EXPECT_EQ(w.soundCount("introGorj"), 1);
  EXPECT_NE(w.engine.find("Toptextuser"), nullptr);
  EXPECT_EQ(w.engine.findPath("Canvas/UserName")->get<TextLabel>()->text, "Inès");
  EXPECT_EQ(w.untilCanPlay(), 522);  // 8.7 s at 60 fps
  EXPECT_EQ(w.engine.findPath("Canvas/Toptextuser"), nullptr);
  EXPECT_EQ(w.question().rfind("S1P1Q", 0), 0u);
}

TEST(QuizPacing, PauseAfterEachRightAnswerFollowsTheLadder) {
  // Frames from a right answer (pressed between frames) to the next question being up.
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  const int expectedSeconds[14] = {4, 4, 4, 4, 8, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  for (int rung = 0; rung < 14; ++rung) {
    w.pressRight();
    EXPECT_EQ(w.quiz().score, rung) << "rung " << rung;
    EXPECT_FALSE(w.quiz().canPlay);
    EXPECT_EQ(w.untilCanPlay(), expectedSeconds[rung] * 60) << "after score " << rung;
  }
  // The fifteenth right answer wins: no question, the stage selection 17 s later.
  w.engine.registerScreen("Stage", [](Engine& e) { e.createRoot("StageProbe"); });
  w.pressRight();
  EXPECT_EQ(w.quiz().score, 14);
  long long n = 1;  // the press frame
  while (w.engine.currentScreen() == "Level1" && n < 60 * 30) {
    EXPECT_FALSE(w.quiz().canPlay);
    w.frames(1);
    ++n;
  }
  EXPECT_EQ(n - 1, 17 * 60);
  EXPECT_EQ(w.engine.currentScreen(), "Stage");
}

TEST(QuizPacing, SixQuestionsComeFromTheFirstPoolAndTheRestFromTheSecond) {
  QuizWorld w;
  w.startGame();
  for (int q = 1; q <= 15; ++q) {
    w.untilCanPlay();
    const bool first = q <= 6;
    EXPECT_EQ(w.question().substr(0, 4), first ? "S1P1" : "S1P2") << "question " << q;
    if (q == 7) {
      EXPECT_TRUE(w.engine.find("Canvas")->get<bdd>()->lst_question1.empty());
    }
    w.pressRight();
  }
}

TEST(QuizPacing, AReplacementQuestionTakesThePoolOfTheCurrentRung) {
  struct Case {
    int rightAnswers;
    const char* pool;
  } cases[] = {{5, "S1P1"}, {6, "S1P2"}};
  for (const Case& c : cases) {
    QuizWorld w;
    w.startGame();
    for (int i = 0; i < c.rightAnswers; ++i) {
      w.untilCanPlay();
      w.pressRight();
    }
    w.untilCanPlay();
    ASSERT_EQ(w.quiz().score, c.rightAnswers - 1);
    const std::string before = w.question();
    w.quiz().changequestion();
    EXPECT_NE(w.question(), before);
    EXPECT_EQ(w.question().substr(0, 4), c.pool) << "score " << w.quiz().score;
    EXPECT_EQ(w.quiz().score, c.rightAnswers - 1);
  }
}

TEST(QuizPacing, AnswersAreRefusedDuringEveryWait) {
  QuizWorld w;
  w.startGame();
  for (int i = 0; i < 60 * 8; i += 20) {
    w.pressAnswer(1 + i % 4);
    EXPECT_EQ(w.quiz().score, -1);
    EXPECT_EQ(w.timer().TextIndicator->text, "0");  // a refused press still zeroes the label
  }
  w.untilCanPlay();
  w.pressRight();
  w.frames(10);
  w.pressAnswer(1);
  w.pressAnswer(2);
  EXPECT_EQ(w.quiz().score, 0);
}

TEST(QuizPacing, AnEmptyBankSaysSoAtTheFirstQuestion) {
  QuizWorld w;
  w.startGame(0);  // no stage selected
  auto* bank = w.engine.find("Canvas")->get<bdd>();
  EXPECT_EQ(bank->total_question1, 0);
  EXPECT_EQ(bank->total_question2, 0);
  EXPECT_EQ(w.untilCanPlay(), 522);
  EXPECT_EQ(w.question(), "il n'y a plus de question");
  // Every press is judged against an empty right answer: wrong.
  w.run(0.6);
  EXPECT_TRUE(w.timer().counting());
  w.pressAnswer(2);
  EXPECT_EQ(w.picture(2), "answer.wrong");
  EXPECT_EQ(w.quiz().score, -1);
}

TEST(QuizPacing, TheRightAnswerLandsOnEachButtonAlike) {
  // 1200 shuffles of a seeded game: each button should get about 300. A fair shuffle stays
  // within 300 +- 75 with a probability far beyond one in a million.
  QuizWorld w(2024);
  w.bank.set(1, std::vector<std::string>(1200, "Q ?|a|b|c|d"), {});
  w.startGame();
  w.untilCanPlay();
  int counts[5] = {};
  for (int i = 0; i < 1200; ++i) {
    w.quiz().changequestion();
    ++counts[w.rightButton()];
  }
  for (int b = 1; b <= 4; ++b) {
    EXPECT_GT(counts[b], 225) << "button " << b;
    EXPECT_LT(counts[b], 375) << "button " << b;
  }
}

TEST(QuizPacing, AFrozenTimeScaleHoldsEverythingAndItResumesWhereItWas) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.run(2.2);  // countdown running, first tick passed
  w.pressRight();
  w.run(1);  // count-up half way
  const int balance = w.quiz().soldeTop;
  const std::string label = w.timer().TextIndicator->text;
  w.engine.setTimeScale(0);
  w.run(30);
  EXPECT_EQ(w.quiz().soldeTop, balance);
  EXPECT_FALSE(w.quiz().canPlay);
  w.engine.setTimeScale(1);
  w.run(1);
  EXPECT_EQ(w.quiz().soldeTop, 100);
  EXPECT_EQ(w.untilCanPlay(), 2 * 60);  // 4 s of game time in all after the answer
}

}  // namespace
}  // namespace zv
