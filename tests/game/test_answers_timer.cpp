// Judging the answers and timing them.
#include <gtest/gtest.h>

#include "support/QuizWorld.h"

namespace zv {
namespace {

using test::QuizWorld;

TEST(Answers, AWrongPressShowsAtOnceAndRevealsTheRightAnswerOneSecondLater) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.run(0.6);
  const int wrong = w.wrongButton(), right = w.rightButton();
  w.pressAnswer(wrong);
  EXPECT_EQ(w.picture(wrong), "answer.wrong");
  EXPECT_EQ(w.picture(right), "answer");
  EXPECT_EQ(w.soundCount("jorjFalse"), 1);
  EXPECT_FALSE(w.quiz().canPlay);
  EXPECT_FALSE(w.timer().counting());
  EXPECT_FLOAT_EQ(w.engine.find("Music")->get<AudioPlayer>()->volume, 0.2f);
  w.frames(59);
  EXPECT_EQ(w.picture(right), "answer");
  w.frames(1);  // 1 s after the press
  EXPECT_EQ(w.picture(right), "answer.right");
  w.pressAnswer(right);  // no second press is accepted
  EXPECT_EQ(w.quiz().score, -1);
  EXPECT_EQ(w.timer().TextIndicator->text, "0");
}

TEST(Answers, TextsAreComparedExactlyBlanksAndInvisibleCharactersIncluded) {
  struct Case {
    const char* record;
    const char* pressed;
    bool right;
  } cases[] = {
      {"Capitale ?|Paris |Lyon|Nice|Paris", "Paris ", false},
      {"Capitale ?|Paris |Lyon|Nice|Paris", "Paris", true},
      {"Capitale ?|Lyon|Nice|Lille|Paris ", "Paris ", true},
      {"Ville\u00A0?|Lyon|Nice|Lille|Paris\u200B", "Paris\u200B", true},
      {"Ville ?|Paris|Nice|Lille|\u00A0Paris", "Paris", false},
  };
  for (const Case& c : cases) {
    QuizWorld w;
    w.bank.set(1, {c.record}, {});
    w.startGame();
    w.untilCanPlay();
    int button = 0;
    for (int i = 1; i <= 4; ++i)
      if (w.answerText(i) == c.pressed) button = i;
    ASSERT_NE(button, 0) << c.record;
    w.pressAnswer(button);
    EXPECT_EQ(w.quiz().score, c.right ? 0 : -1) << c.record << " / pressed [" << c.pressed << "]";
    w.run(1.1);
    // The reveal marks exactly the button whose text is the right answer.
    for (int i = 1; i <= 4; ++i) {
      const bool isRight = w.answerText(i) == *w.quiz().reponse;
      EXPECT_EQ(w.picture(i) == "answer.right", isRight) << c.record << " button " << i;
    }
  }
}

TEST(Answers, ANewQuestionBringsBackTheNormalLookAndVolume) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.pressRight();
  EXPECT_EQ(w.picture(w.rightButton()), "answer.right");
  w.untilCanPlay();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.picture(i), "answer");
  EXPECT_FLOAT_EQ(w.engine.find("Music")->get<AudioPlayer>()->volume, 0.4f);
}

TEST(Timer, TimesOutAfterTheFifthTickAndShowsTheGameOverPanelThreeSecondsLater) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.run(0.5);  // the countdown starts
  EXPECT_TRUE(w.timer().counting());
  TextLabel& count = *w.timer().TextIndicator.get();
  std::vector<std::string> seen;
  long long frames = 0;
  while (count.text != "Game Over" && frames < 600) {
    w.frames(1);
    ++frames;
    if (!count.text.empty() && (seen.empty() || seen.back() != count.text)) seen.push_back(count.text);
  }
  // The fifth tick writes 5 and times out in the same step, so "5" never stays up for a frame.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "Game Over"}));
  EXPECT_EQ(frames, 300);  // five one-second ticks
  EXPECT_FLOAT_EQ(w.timer().im_bar->fill >= 1 ? 1 : 0, 1);
  EXPECT_FALSE(w.quiz().canPlay);
  EXPECT_EQ(w.soundCount("timeout"), 1);
  EXPECT_EQ(w.picture(w.rightButton()), "answer.right");
  w.pressRight();  // blocked: the label turns to "0" and nothing scores
  EXPECT_EQ(w.quiz().score, -1);
  EXPECT_EQ(count.text, "0");
  SceneObject& over = *w.quiz().Gameover.get();
  w.frames(178);
  EXPECT_FALSE(over.shownSelf());
  w.frames(1);
  EXPECT_TRUE(over.shownSelf());
}

TEST(Timer, OnlyTheFirstQuestionStartsWithoutTheStartSound) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.run(0.5);
  EXPECT_EQ(w.soundCount("crono"), 1);
  EXPECT_EQ(w.soundCount("startquestion"), 0);
  w.pressRight();
  w.untilCanPlay();
  w.run(0.5);
  EXPECT_EQ(w.soundCount("startquestion"), 1);
}

TEST(Timer, AnAnswerWithinHalfASecondDropsThePendingCountdownStart) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.frames(10);
  w.pressRight();
  w.run(1);
  EXPECT_FALSE(w.timer().counting());  // the stale start was dropped
  w.untilCanPlay();
  w.run(0.5);
  EXPECT_TRUE(w.timer().counting());
  // A replacement question within the half second: one countdown, for the new question.
  w.pressRight();
  w.untilCanPlay();
  w.frames(10);
  w.quiz().changequestion();
  w.frames(21);
  EXPECT_FALSE(w.timer().counting());
  w.frames(10);
  EXPECT_TRUE(w.timer().counting());
  EXPECT_EQ(w.engine.scheduler().pendingOf(&w.timer()), 1u);
}

TEST(Timer, APressStopsTheCountdownAndTheBarKeepsItsFill) {
  QuizWorld w;
  w.startGame();
  w.untilCanPlay();
  w.run(2.6);
  const float fill = w.timer().im_bar->fill;
  EXPECT_GT(fill, 0.f);
  w.pressRight();
  EXPECT_FALSE(w.timer().counting());
  EXPECT_EQ(w.timer().TextIndicator->text, "0");
  EXPECT_FLOAT_EQ(w.timer().im_bar->fill, fill);
  w.untilCanPlay();
  w.run(0.5);
  EXPECT_FLOAT_EQ(w.timer().im_bar->fill, 0.f);
}

TEST(Timer, ALimitOfZeroTimesOutAtTheStart) {
  QuizWorld w;
  w.startGame();
  w.timer().timeToAnswer = 0;
  w.untilCanPlay();
  w.run(0.5);
  EXPECT_EQ(w.timer().TextIndicator->text, "Game Over");
  EXPECT_FALSE(w.quiz().canPlay);
}

}  // namespace
}  // namespace zv
