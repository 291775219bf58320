#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/Ladder.h"
#include "platform/Component.h"
#include "platform/parts/AnimationController.h"
#include "platform/parts/TextLabel.h"

namespace zv {

class bdd;
class AudioPlayer;

// The game controller of the quiz screen: one game of the stage selected last, from the intro
// to the game-over panel or the victory; it also runs the prize ladder on every frame.
class quizzManager : public Component {
 public:
  const char* typeName() const override { return "quizzManager"; }

  Ref<SceneObject> Gameover;
  float lerp = 0;
  float duration = 2;
  int Lastscor = 0;
  int soldeTop = 0;

 private:
  bool lerpOn = true;
  int idMarhla = 0;

 public:
  SoundClip AideAdd;
  Ref<SceneObject> changeQuest;
  Ref<SceneObject> Bonus;
  SoundClip mossa3ada4;
  Ref<SceneObject> mobile;
  Ref<SceneObject> taswiteljomhoor;
  SoundClip changeQ;
  SoundClip crono;
  Ref<TextLabel> txtscore;
  Ref<TextLabel> txtquestion;

 private:
  bdd* bdd_quizz = nullptr;

 public:
  Ref<TextLabel> userName;
  Ref<TextLabel> topuserName;
  Ref<SceneObject> Toptextuser;

 private:
  std::array<bool, kRungCount> playAudio{};  // playAudio100 ... playAudio1000000

 public:
  SoundClip introGorj;
  std::array<SoundClip, kRungCount> sah;  // sah100 ... sah1000000
  std::string p1, p2, p3, p4;
  std::optional<std::string> reponse;  // none until the first question is put up
  bool isWin = false;
  bool canPlay = false;
  int score = -2;
  std::array<Ref<AnimationController>, kRungCount> anim;  // anim100 ... anim1000000
  std::array<Ref<SceneObject>, kRungCount> Selector;      // Selector100 ... Selector1000000

 private:
  std::array<Ref<SceneObject>, 4> btn;

 public:
  Ref<SceneObject> show;
  Ref<AnimationController> showAnim;
  Ref<SceneObject> showVectoir;
  Ref<AnimationController> showAnimVectoire;

 private:
  int marahil = 0;

 public:
  void setButtons(std::array<Ref<SceneObject>, 4> buttons) { btn = buttons; }
  // Exact comparison with the right answer, blanks included; nothing matches before the first
  // question.
  bool isReponse(const std::string& text) const { return reponse && *reponse == text; }

  void started() override;  // the screen start
  void frame() override;    // the prize ladder
  void tirage();
  void changequestion();
  void Answer();
  void GameHover();
  // Entry points of the phone and poll end sequences.
  void mobilee();
  void taswittt();

  // How many questions have been put up in this game; a countdown start belongs to one.
  int questionSerial() const { return questionSerial_; }
  void reflect(Reflector& r) override;

 private:
  void Stage();
  void melange(std::vector<std::string>& fields);
  void putUpQuestion();
  void countUp(int from, int amount);
  void saveAndShowBalance();
  AudioPlayer* audio() const;

  Sequence topUsertop();
  Sequence pauseupdatetext();
  Sequence pause();
  Sequence pauseShow();
  Sequence pauseaddmossa3ada();
  Sequence pauseShowVectoire();
  Sequence pausseVectoire2();
  Sequence pauseMobile();
  Sequence pausse();

  int questionSerial_ = 0;
  bool victorySwitchStarted_ = false;
};

}  // namespace zv
