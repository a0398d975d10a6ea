// Stands in for libFuzzer: feeds each file of a corpus folder to the fuzz target once.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

#include "engine/base/Bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: {} CORPUS-FOLDER\n", argv[0]);
    return 2;
  }
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream file(entry.path(), std::ios::binary);
    const pelor::Bytes input(std::istreambuf_iterator<char>(file), {});
    fmt::print(stderr, "{}\n", entry.path().filename().string());
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++replayed;
  }
  return replayed > 0 ? 0 : 1;
}
