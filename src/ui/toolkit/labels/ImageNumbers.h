#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/display/text/TextFormat.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

/// Which pictures an `ImageNumbers` draws with.
struct GlyphSet {
  /// The pictures lie in "nums/" followed by this, unless `folder` names another place.
  int type = 0;
  /// Added after each glyph; negative values make them overlap.
  int gap = 0;
  /// The characters that have a picture.
  std::string characters = "0123456789";
  /// The pictures that are not named as their character: `{{':', "point"}}`. A name with a slash
  /// is a whole path, outside the folder.
  std::map<char, std::string> keys = {};
  std::string folder = {};
};

/// The gap of the large digits (set 2) standing alone: each picture leaves room on both sides for
/// the outline, so that side by side without an overlap "12" reads as "1 2".
inline constexpr int largeDigitsGap = -6;

/// The gap of the reel digits (set 8) in a row: each picture is as wide as the widest digit and its
/// outline, which the rolling reels need, so that side by side "500" would read as "5 0 0".
inline constexpr int reelDigitsGap = -8;

/// A number or a short code, drawn from pictures once they have loaded. A character that has no
/// picture is left out.
class ImageNumbers : public Control {
 public:
  explicit ImageNumbers(GlyphSet glyphs) : glyphs_(std::move(glyphs)) {}
  explicit ImageNumbers(int type, int gap = 0) : glyphs_{.type = type, .gap = gap} {}

  /// The last number set; -1 at first.
  int num() const { return num_; }
  virtual void setNum(int num);
  const std::string& text() const { return text_; }
  void setText(std::string text) { change(text_, std::move(text), Invalid::Data); }

  /// A tint.
  Rgb color() const { return color_; }
  void setColor(Rgb color) { change(color_, color, Invalid::Data); }

  // These align within a width that was set.
  void left() { change(align_, Align::Start, Invalid::Layout); }
  void center() { change(align_, Align::Center, Invalid::Layout); }
  void right() { change(align_, Align::End, Invalid::Layout); }

 protected:
  void onCreate() override;
  void draw() override;
  void onDispose() override;

 private:
  std::string getkeyByString(char character) const;
  void onLoaded(const LatestLoad::Textures& textures);
  void buildGlyphs();

  GlyphSet glyphs_;
  LatestLoad load_;
  std::map<char, Ref<Texture>> textures_;
  std::string text_;
  int num_ = -1;
  Rgb color_ = kWhite;
  Align align_ = Align::Start;
  Size rowSize_;
};

}  // namespace pelor
