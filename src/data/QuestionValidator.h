#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct QuestionFault {
  std::string file;
  int line = 0;  // 0: the file as a whole
  std::string reason;
};

// One question file's text, checked record by record. expectedCount < 0 skips the size check.
std::vector<QuestionFault> validateQuestionFile(const std::string& file, std::string_view text,
                                                int expectedCount);

// A whole bank: every stage's two files, the built-in pool sizes, and no question asked twice
// within a stage (across both pools) or across stages.
struct BankFile {
  std::string name;  // "stage07-2.txt"
  int stage;
  int pool;
  bool present;
  std::string text;
};
struct BankReport {
  std::vector<QuestionFault> faults;
  std::vector<std::pair<std::string, int>> counts;  // records per file
  int firstPoolTotal = 0;
  int secondPoolTotal = 0;
};
BankReport validateBank(const std::vector<BankFile>& files);

// Caseless comparison key for answers: trimmed, with Latin letters folded to lower case.
std::string foldAnswer(std::string_view s);

}  // namespace zv
