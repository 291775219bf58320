#include "screens/layouts/Level1.h"

namespace zv {

void buildHelps(Engine& engine, Level1Parts& parts) {
  (void)engine;
  (void)parts;
}

}  // namespace zv
