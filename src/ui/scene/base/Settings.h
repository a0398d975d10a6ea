#pragma once

/// Switches of the scenes' drawing. Nothing in the game changes them; they are for tuning.
///
/// Not to be confused with `pelor::Settings`, the switch of the store review.
namespace pelor::scene {

class Settings {
 public:
  /// A factor on the largest particle count of the battle's particle systems. 1 at start.
  static double particalRate() { return particalRate_; }
  static void setParticalRate(double rate) { particalRate_ = rate; }

  /// Whether a highlighted unit sprite gets brighter. Off at start.
  static bool enableHighlightFilter() { return enableHighlightFilter_; }
  static void setEnableHighlightFilter(bool enable) { enableHighlightFilter_ = enable; }

 private:
  static inline double particalRate_ = 1;
  static inline bool enableHighlightFilter_ = false;
};

}  // namespace pelor::scene
