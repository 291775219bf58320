#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zv {

// The question bank of the quiz screen: the two pools of the stage selected last, drawn at
// random without repeats.
class bdd : public Component {
 public:
  const char* typeName() const override { return "bdd"; }

 private:
  int idMarhla = 0;

 public:
  std::vector<std::string> lst_question1;
  std::vector<std::string> lst_question2;
  int total_question1 = 0;
  int total_question2 = 0;

  void created() override;
  void started() override;
  std::optional<std::string> ligneAleatoire1();
  std::optional<std::string> ligneAleatoire2();
  void remove1();

  void reflect(Reflector& r) override;

 private:
  std::optional<std::string> drawFrom(std::vector<std::string>& pool);
};

}  // namespace zv
