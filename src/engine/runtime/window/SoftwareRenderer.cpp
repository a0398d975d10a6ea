#include "engine/runtime/window/SoftwareRenderer.h"

#include <cstdlib>
#include <string>

namespace pelor {

void limitSoftwareRendererThreads() {
  // Left as it is where it is set, so that whoever runs the game can choose.
  setenv("LP_NUM_THREADS", std::to_string(kSoftwareRendererThreads).c_str(), 0);
}

}  // namespace pelor
