#include "engine/runtime/window/SoftwareRenderer.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace pelor {

int softwareRendererThreadsFor(unsigned processors) {
  constexpr auto kLimit = static_cast<unsigned>(kSoftwareRendererThreads);
  return processors != 0 && processors <= kLimit ? 0 : kSoftwareRendererThreads;
}

void limitSoftwareRendererThreads() {
  const int threads = softwareRendererThreadsFor(std::thread::hardware_concurrency());
  if (threads == 0) return;
  // Left as it is where it is set, so that whoever runs the game can choose.
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace pelor
