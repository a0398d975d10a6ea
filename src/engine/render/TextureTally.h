#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace pelor {

/// What the textures that the devices of this process hold take, as this process made them: each
/// at the size and in the format in which a device was given it, from its making to its deletion.
/// So the figure is the same on every driver, whatever a driver keeps beside it (a software
/// renderer keeps four bytes a pixel in any format, and may keep a deleted texture's pixels a
/// while). Textures are made and deleted on the main thread only.
class TextureTally {
 public:
  /// A texture on a device, as `live` lists it.
  struct Entry {
    /// What its owner calls it, such as the path of an atlas page; empty when unnamed.
    std::string name;
    int width = 0;
    int height = 0;
    std::size_t bytes = 0;
  };

  static std::size_t liveBytes();
  /// The most that was live at any moment since the last `resetPeak`.
  static std::size_t peakBytes();
  /// Starts the peak again from what is live now.
  static void resetPeak();

  /// The textures now on a device, the largest first.
  static std::vector<Entry> live();

  /// Lets go of textures that nothing shows, oldest first, until `fits` answers true or nothing
  /// more can go. `fits` may be asked after each one.
  using Relief = Callback<void(const std::function<bool()>& fits)>;
  /// What the live textures are kept within where letting go of unshown ones can do it: before a
  /// texture is made that would pass `bytes`, `relieve` makes room. 0 for no budget.
  static void setBudget(std::size_t bytes, Relief relieve);
  static std::size_t budgetBytes();

  /// For devices, before making a texture of `bytes`: room within the budget, as far as the
  /// relief can make it. `deleteGivenUp` deletes the textures given up meanwhile, so that they
  /// leave the tally.
  static void makeRoom(std::size_t bytes, const std::function<void()>& deleteGivenUp);
  /// For devices: a texture made and one deleted, or gone with its context.
  static void made(std::size_t bytes);
  static void deleted(std::size_t bytes);
};

}  // namespace pelor
