#include "data/bdd.h"

#include "data/PrefKeys.h"
#include "data/Questions.h"
#include "platform/Engine.h"

namespace zv {

void bdd::created() {
  idMarhla = prefs().readInt(keys::kIdMarhla);
  const QuestionSource* source = engine().service<QuestionSource>();
  auto append = [](std::vector<std::string>& to, std::vector<std::string> records) {
    to.insert(to.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
  };
  if (source) {
    append(lst_question1, source->records(idMarhla, 1));
    append(lst_question2, source->records(idMarhla, 2));
  } else {
    append(lst_question1, builtinRecords(idMarhla, 1));
    append(lst_question2, builtinRecords(idMarhla, 2));
  }
  total_question1 = static_cast<int>(lst_question1.size());
  total_question2 = static_cast<int>(lst_question2.size());
}

void bdd::started() {
  idMarhla = prefs().readInt(keys::kIdMarhla);
}

std::optional<std::string> bdd::drawFrom(std::vector<std::string>& pool) {
  const int n = static_cast<int>(pool.size());
  if (n <= 0) return std::nullopt;
  const int i = random().range(0, n);
  std::string record = std::move(pool[i]);
  pool.erase(pool.begin() + i);
  return record;
}

std::optional<std::string> bdd::ligneAleatoire1() {
  return drawFrom(lst_question1);
}
std::optional<std::string> bdd::ligneAleatoire2() {
  return drawFrom(lst_question2);
}
void bdd::remove1() {
  lst_question1.clear();
}

void bdd::reflect(Reflector& r) {
  r.field("idMarhla", idMarhla);
  r.field("lst_question1", lst_question1);
  r.field("lst_question2", lst_question2);
  r.field("total_question1", total_question1);
  r.field("total_question2", total_question2);
}

}  // namespace zv
