#pragma once
#include "platform/Component.h"
#include "platform/parts/Image.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// The answer timer on "Crono": a counter label and a bar that fills up; at the limit the game
// is lost by time-out.
class TimerDown : public Component {
 public:
  const char* typeName() const override { return "TimerDown"; }

  Ref<TextLabel> TextIndicator;
  Ref<Image> im_bar;
  float timeToAnswer = 5;

 private:
  float sec = 0;

 public:
  float speed = 5;
  SoundClip sound;
  SoundClip crono;
  SoundClip Startquestion;

  void barTimeStart();
  void barTimeStop();
  void zero();
  bool counting() const;
  // Countdowns alive right now, whoever holds them: never more than one.
  int liveCountdowns() const { return live_; }

  void reflect(Reflector& r) override;

 private:
  Sequence imstart();
  Sequence LoadGameOver();
  void playOnce(const SoundClip& clip);

  SequenceHandle countdown;
  int live_ = 0;
};

// A simpler bar timer on any object whose own image is the bar; nothing in the game starts it,
// only a layout binding can.
class BarScript : public Component {
 public:
  const char* typeName() const override { return "BarScript"; }

 private:
  Ref<Image> im_bar;

 public:
  float timeToAnswer = 5;

 private:
  float sec = 0;

 public:
  SoundClip sound;

  void started() override;
  void barTimeStart();
  void barTimeStop();
  bool counting() const;
  void reflect(Reflector& r) override;

 private:
  Sequence imstart();
  Sequence LoadGameOver();

  SequenceHandle countdown;
};

}  // namespace zv
