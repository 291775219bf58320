#include "lifelines/publicChartScript.h"

#include "game/quizzManager.h"
#include "lifelines/RightAnswer.h"
#include "platform/Engine.h"

namespace zv {

namespace {

struct Range {
  float low, high;
};
// The fills of the four bars for each position of the right answer; the right one's range
// is always 0.65 to 0.95.
constexpr Range kRight{0.65f, 0.95f};
constexpr Range kBars[4][4] = {
    {kRight, {0.08f, 0.15f}, {0.16f, 0.22f}, {0.11f, 0.12f}},
    {{0.10f, 0.15f}, kRight, {0.08f, 0.20f}, {0.15f, 0.23f}},
    {{0.10f, 0.15f}, {0.15f, 0.30f}, kRight, {0.07f, 0.12f}},
    {{0.09f, 0.15f}, {0.15f, 0.21f}, {0.11f, 0.12f}, kRight},
};

}  // namespace

void publicChartScript::tassssssss() {
  auto* quiz = findComponent<quizzManager>("Canvas");
  lst_boutons = quiz ? findRightAnswer(*this, quiz->reponse) : std::vector<Ref<SceneObject>>{};
  // No shown button carries the right answer: the bars stay as they are.
  if (lst_boutons.empty()) return;
  reponsse = lst_boutons[0]->name();
  int right = -1;
  for (int i = 0; i < 4; ++i)
    if (reponsse == "." + std::to_string(i + 1)) right = i;
  if (right < 0) return;
  lboutons[right]->fill = random().range(kBars[right][right].low, kBars[right][right].high);
  lboutons[right]->picture = jadwal;
  for (int i = 0; i < 4; ++i)
    if (i != right) lboutons[i]->fill = random().range(kBars[right][i].low, kBars[right][i].high);
}

void publicChartScript::reflect(Reflector& r) {
  r.field("lst_boutons", lst_boutons);
  r.field("lboutons", lboutons);
  r.field("jadwal", jadwal);
  r.field("reponsse", reponsse);
  r.op("tassssssss", [this] { tassssssss(); });
}

}  // namespace zv
