#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {

class Image;
class PopupText;
class ResLoadingGroup;
class SpellDamageInfo;
class Texture;

/// The scene's layer of numbers and words over the units: damage, heals, misses, mana. Each is a
/// row of glyph images from "nums/combat/", which a `PopupText` animates; the images return to a
/// pool for the next one. In the hall the layer only holds the avatars' names.
///
/// Requests before the glyphs have loaded, or in a layer that never asked for them, show nothing.
class TextLayer : public Sprite {
 public:
  static constexpr const char* kGlyphFolder = "nums/combat/";

  /// Loads the glyphs. The battle scene calls it once.
  void initCombatText();

  /// The hit at the unit's foot point (x, y), in the camp of the unit hit.
  void popDamage(double x, double y, const SpellDamageInfo& info);
  void popHpRegen(double x, double y, int value, int camp);
  void popMpRegen(double x, double y, int value, int camp);
  void popKillMpRegen(double x, double y, int camp);

  bool isLoaded() const { return !textures_.empty() && !group_; }

 protected:
  void onDispose() override;

 private:
  void onLoaded(const Ref<ResLoadingGroup>& group);
  void show(const std::vector<std::string>& names, int style, double x, double y, int camp);
  Ref<Image> takeImage(const std::string& name);
  void onPopupComplete(const Ref<PopupText>& popup);

  Ref<ResLoadingGroup> group_;
  std::map<std::string, Ref<Texture>> textures_;
  std::map<std::string, std::vector<Ref<Image>>> pool_;
};

}  // namespace pelor
