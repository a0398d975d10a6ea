#pragma once

#include <string_view>

#include "engine/controls/Theme.h"
#include "engine/render/Geometry.h"

namespace pelor {

class GameButton;
class Scale9Image;
class TextInput;
class Texture;
class TextureAtlas;

/// The name under which every label asks for the game's font.
inline constexpr const char* GameFontName = "GameFontName";

/// The game's theme: it skins buttons, tabs and text inputs, and serves the pictures of the atlas
/// that ships with the application.
class Cartoon : public Theme {
 public:
  /// Reads the atlas from the application's folder. Throws if it is missing or broken.
  explicit Cartoon(const Ref<Sprite>& root);
  ~Cartoon() override;

  /// Empty if the atlas has no such picture.
  Ref<Texture> getTexture(std::string_view name) const;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<Scale9Image> skin(std::string_view name, const Rect& grid) const;
  void buttonInitializer(GameButton& button) const;
  void tabInitializer(GameButton& tab) const;
  void textInputInitializer(TextInput& input) const;

  Ref<TextureAtlas> atlas_;
};

}  // namespace pelor
