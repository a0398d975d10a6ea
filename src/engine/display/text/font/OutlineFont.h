#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/display/text/font/Font.h"

namespace pelor {

/// A family of the system's fonts with its fallbacks: each character comes from the first face
/// that has it. A face is opened when it is first needed, and lives as long as the font.
class OutlineFont final : public Font {
 public:
  /// `families` are tried in order, and after them any other font of the system. Throws if the
  /// system has no outline font at all.
  OutlineFont(const std::vector<std::string>& families, bool bold);
  ~OutlineFont() override;

  /// The same for every face, so that a line's height does not depend on its script.
  LineExtent lineExtent(double size) const override;
  void shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
             std::vector<ShapedGlyph>& glyphs) const override;

 private:
  struct Candidate;

  /// Null for a control character.
  FontFace* faceFor(char32_t character) const;
  FontFace* findFace(char32_t character) const;

  mutable std::vector<Candidate> candidates_;
  mutable std::unordered_map<char32_t, FontFace*> faceByCharacter_;
};

}  // namespace pelor
