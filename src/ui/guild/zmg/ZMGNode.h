#pragma once

#include <cstdint>

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class GameLabel;
class Image;
class Texture;
}  // namespace pelor

namespace pelor::ui::guild {

class ZMGNodeDate;

/// A marker of the race map: a guild's icon with its name, hit point bar and walk countdown, or a
/// foe's icon. The window keeps these in a pool and hands each a new marker at every rebuild.
class ZMGNode : public Sprite {
 public:
  /// The bar's left edge from the marker's position, and its whole width.
  static constexpr double BarLeft = 26;
  static constexpr double BarWidth = 2 * BarLeft;
  /// What a guild still in the race keeps of its bar however few points it has left, so that only
  /// a fallen guild's bar stands empty.
  static constexpr double LeastLivingFill = 5;

  ~ZMGNode() override;

  /// Shows `marker` afresh, at its node.
  void setMarker(Ref<ZMGNodeDate> marker);
  const Ref<ZMGNodeDate>& marker() const { return marker_; }

  /// Walks a living guild towards its next node by the clock, in milliseconds.
  void advance(std::int64_t nowMilliseconds);

  const Ref<Image>& icon() const { return icon_; }
  const Ref<Image>& hp() const { return hp_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<GameLabel>& countdown() const { return countdown_; }

 protected:
  void onDispose() override;

 private:
  void onLoaded(const Ref<Texture>& texture);
  void onBarsLoaded(const LatestLoad::Textures& textures);
  double barTop() const;
  void fillHp();
  void clear();

  Ref<ZMGNodeDate> marker_;
  LatestLoad load_;
  LatestLoad bars_;
  Ref<Image> icon_;
  Ref<Image> hp_;
  Ref<GameLabel> name_;
  Ref<GameLabel> countdown_;
};

}  // namespace pelor::ui::guild
