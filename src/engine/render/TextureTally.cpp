#include "engine/render/TextureTally.h"

#include <algorithm>

#include "engine/render/RootTexture.h"

namespace pelor {
namespace {

std::size_t liveNow = 0;
std::size_t peak = 0;

}  // namespace

std::size_t TextureTally::liveBytes() {
  return liveNow;
}

std::size_t TextureTally::peakBytes() {
  return peak;
}

void TextureTally::resetPeak() {
  peak = liveNow;
}

std::vector<TextureTally::Entry> TextureTally::live() {
  std::vector<Entry> entries;
  RootTexture::forEachOnDevice([&](const RootTexture& texture, std::size_t bytes) {
    entries.push_back({texture.name(), texture.pixelWidth(), texture.pixelHeight(), bytes});
  });
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) { return a.bytes > b.bytes; });
  return entries;
}

void TextureTally::made(std::size_t bytes) {
  liveNow += bytes;
  peak = std::max(peak, liveNow);
}

void TextureTally::deleted(std::size_t bytes) {
  liveNow -= std::min(bytes, liveNow);
}

}  // namespace pelor
