#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/parts/AnimationController.h"
#include "platform/parts/AudioPlayer.h"
#include "platform/parts/Button.h"
#include "support/TestWorld.h"

namespace zv {
namespace {

using test::TestWorld;

std::vector<std::string>* g_trace = nullptr;
void trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// Records what the engine calls on it, and offers a few sequences to time.
class Probe : public Component {
 public:
  explicit Probe(std::string id = "p") : id(std::move(id)) {}
  const char* typeName() const override { return "Probe"; }
  void created() override {
    trace(id + ".created");
    ++createdCount;
  }
  void started() override {
    trace(id + ".started");
    ++startedCount;
  }
  void frame() override {
    ++frameCount;
    if (traceFrames) trace(id + ".frame");
  }
  void reflect(Reflector& r) override {
    r.field("frameCount", frameCount);
    r.op("Poke", [this] { trace(id + ".poke"); });
    r.opWithArg("Say", [this](std::string_view a) { trace(id + ".say " + std::string(a)); });
  }

  Sequence waitThenMark(double seconds, std::string mark) {
    trace(id + ".first-step");
    co_await wait(seconds);
    trace(mark);
    marks.push_back(engine().frameCount());
  }
  Sequence endOfFrameMark() {
    co_await endOfFrame();
    trace(id + ".end-of-frame");
  }
  Sequence twoWaits() {
    co_await wait(1);
    trace(id + ".one");
    co_await wait(1);
    trace(id + ".two");
  }
  void delayed() { trace(id + ".delayed"); }

  SequenceHandle start(Sequence s) { return startSequence(std::move(s)); }
  void stop(SequenceHandle h) { stopSequence(h); }
  void later(double s) { callLater(&Probe::delayed, s); }

  std::string id;
  int createdCount = 0, startedCount = 0, frameCount = 0;
  bool traceFrames = false;
  std::vector<long long> marks;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &calls; }
  void TearDown() override { g_trace = nullptr; }
  std::vector<std::string> calls;
  TestWorld w;
};

TEST_F(EngineTest, FindSeesShownObjectsInTreeOrderAndChildSeesHidden) {
  w.engine.registerScreen("S", [](Engine& e) {
    auto& a = e.createRoot("A");
    a.addChild("X").setTag("t");
    auto& hidden = a.addChild("H");
    hidden.setTag("t");
    hidden.hide();
    hidden.addChild("Inner").setTag("t");
    auto& b = e.createRoot("B");
    b.addChild("X").setTag("t");
  });
  w.load("S");
  Engine& e = w.engine;
  ASSERT_NE(e.find("X"), nullptr);
  EXPECT_EQ(e.find("X")->parent()->name(), "A");
  EXPECT_EQ(e.find("H"), nullptr);
  EXPECT_EQ(e.find("Inner"), nullptr);
  auto tagged = e.findAllWithTag("t");
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0]->parent()->name(), "A");
  EXPECT_EQ(tagged[1]->parent()->name(), "B");
  EXPECT_NE(e.find("A")->child("H"), nullptr);
  // Paths: a single name finds hidden objects too; a path walks from a root.
  EXPECT_NE(e.findPath("Inner"), nullptr);
  EXPECT_EQ(e.findPath("B/X"), e.findAllWithTag("t")[1]);
  EXPECT_EQ(e.findPath("B/Nope"), nullptr);
}

TEST_F(EngineTest, ComponentsAreCreatedWhenShownAndStartOnceBeforeTheirFirstFrame) {
  Probe* early = nullptr;
  Probe* late = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) {
    auto& root = e.createRoot("Root");
    early = &root.add<Probe>("early");
    auto& panel = root.addChild("Panel");
    panel.hide();
    late = &panel.add<Probe>("late");
  });
  w.engine.loadScreenNow("S");
  EXPECT_EQ(early->createdCount, 1);
  EXPECT_EQ(early->startedCount, 0);
  EXPECT_EQ(late->createdCount, 0);
  w.frames(3);
  EXPECT_EQ(early->startedCount, 1);
  EXPECT_EQ(early->frameCount, 3);
  EXPECT_EQ(late->createdCount, 0);
  EXPECT_EQ(late->frameCount, 0);

  w.engine.find("Root")->child("Panel")->show();
  EXPECT_EQ(late->createdCount, 1);  // at once, like a panel shown by a handler
  w.frames(2);
  EXPECT_EQ(late->startedCount, 1);
  EXPECT_EQ(late->frameCount, 2);

  // Hidden again: no frame calls; shown again: no second creation or start.
  w.engine.find("Panel")->hide();
  w.frames(2);
  EXPECT_EQ(late->frameCount, 2);
  w.engine.findPath("Root/Panel")->show();
  w.frames(1);
  EXPECT_EQ(late->createdCount, 1);
  EXPECT_EQ(late->startedCount, 1);
  EXPECT_EQ(late->frameCount, 3);
}

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
  Probe* p = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) { p = &e.createRoot("Root").add<Probe>("p"); });
  w.engine.registerScreen("Next", [](Engine& e) { e.createRoot("Other"); });
  w.engine.loadScreenNow("S");
  w.frames(1);
  p->traceFrames = true;
  p->start(p->waitThenMark(0, "p.sequence"));
  p->start(p->endOfFrameMark());
  w.engine.queueInput([&] { trace("input"); });
  w.engine.onDraw = [&] { trace("draw"); };
  calls.clear();
  w.frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"input", "p.frame", "p.sequence", "draw", "p.end-of-frame"}));

  // A load asked for in a frame applies at its end: the rest of that handler still runs.
  w.engine.onDraw = nullptr;
  p->traceFrames = false;
  w.engine.queueInput([&] {
    w.engine.loadScreen("Next");
    trace(w.engine.currentScreen());
  });
  w.frames(1);
  EXPECT_EQ(calls.back(), "S");
  EXPECT_EQ(w.engine.currentScreen(), "Next");
  EXPECT_EQ(w.engine.find("Root"), nullptr);
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameAndEndsSequencesAndDelayedCalls) {
  Probe* p = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) { p = &e.createRoot("Root").addChild("Kid").add<Probe>("p"); });
  w.load("S");
  p->start(p->waitThenMark(0.5, "never"));
  p->later(0.5);
  SceneObject* kid = w.engine.find("Kid");
  w.engine.destroy(kid);
  EXPECT_EQ(w.engine.find("Kid"), nullptr);  // never found again
  EXPECT_EQ(w.engine.scheduler().pending(), 2u);
  w.frames(1);
  EXPECT_EQ(w.engine.scheduler().pending(), 0u);
  EXPECT_EQ(w.engine.findPath("Root/Kid"), nullptr);
  w.run(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "never"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.delayed"), 0);
}

TEST_F(EngineTest, RefsToADestroyedObjectGoNullAndCallsThroughThemDoNothing) {
  w.engine.registerScreen("S", [&](Engine& e) { e.createRoot("Root").add<AudioPlayer>(); });
  w.load("S");
  Ref<AudioPlayer> audio(w.engine.find("Root")->get<AudioPlayer>());
  ASSERT_TRUE(audio);
  w.engine.destroy(w.engine.find("Root"));
  w.frames(1);
  EXPECT_FALSE(audio);
  audio->playOnce({"boom"});  // the inert stand-in: no crash, no event
  for (const auto& e : w.engine.events().all()) EXPECT_NE(e.str("clip"), "boom");
}

TEST_F(EngineTest, SequencesWaitInGameTime) {
  Probe* p = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) { p = &e.createRoot("Root").add<Probe>("p"); });
  w.load("S");
  const long long start = w.engine.frameCount();
  p->start(p->waitThenMark(0.5, "half"));
  EXPECT_EQ(calls.back(), "p.first-step");  // the first step runs inside the starting call
  w.frames(29);
  EXPECT_TRUE(p->marks.empty());
  w.frames(1);
  ASSERT_EQ(p->marks.size(), 1u);
  EXPECT_EQ(p->marks[0] - start, 30);

  // Time scale 0 holds a wait; 1 lets it go on where it was.
  p->start(p->twoWaits());
  w.run(0.5);
  w.engine.setTimeScale(0);
  EXPECT_EQ(w.engine.frameTime(), w.engine.frameTime());
  w.run(5);
  EXPECT_EQ(w.engine.frameTime(), 0.f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.one"), 0);
  w.engine.setTimeScale(1);
  w.run(0.5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.one"), 1);
  w.run(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.two"), 1);
}

TEST_F(EngineTest, StoppedSequencesEndAndOthersRunOn) {
  Probe* p = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) { p = &e.createRoot("Root").add<Probe>("p"); });
  w.load("S");
  SequenceHandle a = p->start(p->waitThenMark(1, "a"));
  SequenceHandle b = p->start(p->waitThenMark(1, "b"));
  EXPECT_TRUE(w.engine.scheduler().running(a));
  p->stop(a);
  p->stop(SequenceHandle{});  // stopping nothing does nothing
  EXPECT_FALSE(w.engine.scheduler().running(a));
  w.run(1.1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b"), 1);
  EXPECT_FALSE(w.engine.scheduler().running(b));
}

TEST_F(EngineTest, DelayedCallRunsThoughItsObjectWasHidden) {
  Probe* p = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) { p = &e.createRoot("Root").add<Probe>("p"); });
  w.load("S");
  p->later(2);
  w.engine.find("Root")->hide();
  w.run(1.9);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.delayed"), 0);
  w.run(0.2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.delayed"), 1);
}

TEST_F(EngineTest, ALoadReplacesTheScreenButKeepsKeptObjectsWithTheirSequences) {
  Probe* kept = nullptr;
  Probe* gone = nullptr;
  w.engine.registerScreen("A", [&](Engine& e) {
    auto& k = e.createRoot("Kept");
    k.keepAcrossLoads();
    k.addChild("Child");
    kept = &k.add<Probe>("kept");
    gone = &e.createRoot("Gone").add<Probe>("gone");
  });
  w.engine.registerScreen("B", [](Engine& e) { e.createRoot("New"); });
  w.load("A");
  kept->start(kept->waitThenMark(1, "kept.mark"));
  gone->start(gone->waitThenMark(1, "gone.mark"));
  w.engine.setTimeScale(0.5f);
  w.engine.loadScreen("B");
  w.frames(1);
  EXPECT_EQ(w.engine.currentScreen(), "B");
  EXPECT_NE(w.engine.findPath("Kept/Child"), nullptr);
  EXPECT_EQ(w.engine.find("Gone"), nullptr);
  EXPECT_NE(w.engine.find("New"), nullptr);
  EXPECT_EQ(w.engine.timeScale(), 0.5f);  // a load does not reset the time scale
  w.run(2.1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "kept.mark"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "gone.mark"), 0);
  // Each load logs an event with the screen's name.
  int loads = 0;
  for (const auto& e : w.engine.events().all())
    if (e.kind == "load") ++loads;
  EXPECT_EQ(loads, 2);
}

TEST_F(EngineTest, ButtonsRunTheOperationTheyAreBoundToByName) {
  w.engine.registerScreen("S", [&](Engine& e) {
    auto& target = e.createRoot("Target");
    target.add<Probe>("t");
    auto& b1 = e.createRoot("B1");
    b1.add<Button>("Probe.Poke").target = Ref<SceneObject>(&target);
    auto& b2 = e.createRoot("B2");
    b2.add<Probe>("own");
    b2.add<Button>("Probe.Say stage 7");
    e.createRoot("B3").add<Button>("Nothing.Here");
  });
  w.load("S");
  EXPECT_TRUE(w.engine.find("B1")->get<Button>()->press());
  EXPECT_TRUE(w.engine.find("B2")->get<Button>()->press());
  EXPECT_FALSE(w.engine.find("B3")->get<Button>()->press());
  EXPECT_EQ(calls[calls.size() - 2], "t.poke");
  EXPECT_EQ(calls.back(), "own.say stage 7");
}

TEST_F(EngineTest, ATriggerSetSeveralTimesBeforeItIsConsumedActsOnce) {
  AnimationController* a = nullptr;
  w.engine.registerScreen("S", [&](Engine& e) {
    a = &e.createRoot("Anim").add<AnimationController>();
    a->on("B1", Tween{Tween::Kind::Pop, 0.3f});
  });
  w.load("S");
  w.engine.events().clear();
  for (int i = 0; i < 4; ++i) a->setTrigger("B1");
  w.frames(1);
  int acted = 0;
  for (const auto& e : w.engine.events().all())
    if (e.kind == "trigger" && e.str("trigger") == "B1") ++acted;
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(a->playing(), "B1");
  // Disabled, a trigger waits and nothing plays.
  a->enabled = false;
  a->setTrigger("B1");
  w.frames(30);
  EXPECT_EQ(a->pendingTriggers().size(), 1u);
}

TEST(Random, DrawsStayInTheirRangesAndASeedReplays) {
  Random r1(42), r2(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r1.range(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    sawLow |= v == 3;
    sawHigh |= v == 6;
    EXPECT_EQ(v, r2.range(3, 7));
    float f = r1.range(0.65f, 0.95f);
    EXPECT_GE(f, 0.65f);
    EXPECT_LE(f, 0.95f);
    EXPECT_EQ(f, r2.range(0.65f, 0.95f));
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r1.range(5, 5), 5);
  EXPECT_EQ(r1.range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace zv
