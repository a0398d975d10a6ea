/*
 * Keeps a running byte count of textures, its peak and an optional budget in variables shared by
 * the whole process. A device calls `makeRoom` before it makes a texture, then `made`, and later
 * `deleted` with the same size.
 */
#include "engine/render/TextureTally.h"

#include <algorithm>
#include <utility>

#include "engine/render/RootTexture.h"

namespace pelor {
namespace {

std::size_t liveNow = 0;
std::size_t peak = 0;
std::size_t budget = 0;
TextureTally::Relief relief;
bool isRelieving = false;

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

void TextureTally::setBudget(std::size_t bytes, Relief relieve) {
  budget = bytes;
  relief = std::move(relieve);
}

std::size_t TextureTally::budgetBytes() {
  return budget;
}

void TextureTally::makeRoom(std::size_t bytes, const std::function<void()>& deleteGivenUp) {
  const auto fits = [&] { return liveNow + bytes <= budget; };
  // A texture made while the relief runs goes through without starting another.
  if (budget == 0 || fits() || isRelieving) return;
  isRelieving = true;
  try {
    relief([&] {
      // Giving up a texture lowers `liveNow` only once it is deleted, so deletion comes before the
      // question.
      deleteGivenUp();
      return fits();
    });
  } catch (...) {
    isRelieving = false;
    throw;
  }
  isRelieving = false;
  // Deletes what was given up after the last question.
  deleteGivenUp();
}

void TextureTally::made(std::size_t bytes) {
  liveNow += bytes;
  peak = std::max(peak, liveNow);
}

void TextureTally::deleted(std::size_t bytes) {
  liveNow -= std::min(bytes, liveNow);
}

}  // namespace pelor
