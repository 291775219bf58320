// Question files of any bytes: the record and field splitters, the file validator and the
// whole-bank validator must never crash, and what they return must hold together.
//
// The input is one file's text. Split at the byte 0x1E it is also a whole bank: the n-th
// piece is the n-th of the 36 files (stage01-1.txt, stage01-2.txt, ...), a piece reading
// exactly "\x1F" being a missing file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/QuestionValidator.h"
#include "data/Questions.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_questions: %s\n", what);
  std::abort();
}

int lineCount(std::string_view text) {
  int n = 0;
  for (size_t start = 0; start < text.size(); ++n) {
    size_t end = text.find('\n', start);
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return n;
}

void checkFaults(const std::vector<zv::QuestionFault>& faults, const std::string& file, int lines) {
  for (const auto& f : faults) {
    require(f.file == file, "a fault names another file");
    require(f.line >= 0 && f.line <= lines, "a fault points past the last line");
    require(!f.reason.empty(), "a fault without a reason");
  }
}

void checkSplitters(std::string_view text) {
  const std::vector<std::string> records = zv::splitRecords(text);
  size_t bytes = 0;
  for (const std::string& r : records) {
    require(!r.empty(), "an empty record");
    require(r.find('\n') == std::string::npos, "a record holds a line feed");
    bytes += r.size();

    const std::vector<std::string> fields = zv::splitFields(r);
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i) joined += '|';
      joined += fields[i];
    }
    require(joined == r, "the fields do not join back into the record");
  }
  size_t feeds = 0;
  for (char c : text) feeds += c == '\n';
  require(bytes + feeds == text.size(), "the records lose or add bytes");
}

void checkFold(std::string_view text) {
  const std::string once = zv::foldAnswer(text);
  require(zv::foldAnswer(once) == once, "folding an answer twice changes it");
}

std::vector<zv::BankFile> bankOf(std::string_view text) {
  std::vector<zv::BankFile> files;
  size_t start = 0;
  for (int i = 0; i < 36; ++i) {
    const int stage = i / 2 + 1, pool = i % 2 + 1;
    char name[32];
    std::snprintf(name, sizeof name, "stage%02d-%d.txt", stage, pool);
    std::string_view piece;
    if (start <= text.size()) {
      size_t end = text.find('\x1e', start);
      if (end == std::string_view::npos) end = text.size();
      piece = text.substr(start, end - start);
      start = end + 1;
    }
    files.push_back({name, stage, pool, piece != "\x1f", std::string(piece)});
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = lineCount(text);

  checkSplitters(text);
  checkFold(text);
  // Either no size check or one the input's first byte picks.
  const int expected = size == 0 || data[0] % 2 ? -1 : data[0] / 2;
  checkFaults(zv::validateQuestionFile("fuzz.txt", text, expected), "fuzz.txt", lines);

  const std::vector<zv::BankFile> files = bankOf(text);
  const zv::BankReport report = zv::validateBank(files);
  require(report.counts.size() == files.size(), "a file missing from the counts");
  int first = 0, second = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const auto& [name, n] = report.counts[i];
    require(name == files[i].name, "the counts are out of order");
    require(n == (files[i].present ? static_cast<int>(zv::splitRecords(files[i].text).size()) : 0),
            "a count differs from the file's records");
    (files[i].pool == 1 ? first : second) += n;
  }
  require(first == report.firstPoolTotal && second == report.secondPoolTotal,
          "the pool totals differ from the counts");
  for (const auto& f : report.faults) {
    bool known = false;
    for (const auto& file : files)
      if (file.name == f.file) known = f.line >= 0 && f.line <= lineCount(file.text);
    require(known, "a bank fault names an unknown file or line");
  }
  return 0;
}
