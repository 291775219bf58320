#include "screens/testsuprime.h"

namespace zv {

// Three words, twelve characters: enough to see joined letters and word order.
void testsuprime::started() {
  lolo->text = "\u0623\u0647\u0644\u0627 \u0628\u0643\u0645 \u0647\u0646\u0627";
}

void testsuprime::reflect(Reflector& r) {
  r.field("lolo", lolo);
}

}  // namespace zv
