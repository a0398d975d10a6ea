/*
 * Loads the theme's atlas and a bitmap font from the install folder and cuts the skins of controls
 * from that atlas. The constructor reads the atlas, so pictures can be looked up before onCreate,
 * which registers the font and the initializers for buttons, tabs and text inputs. Each
 * initializer dresses the control it is given with pictures from skin(). onDispose takes back the
 * font registration and releases the atlas.
 */
#include "ui/toolkit/style/Cartoon.h"

#include "assets/texture/PngReader.h"
#include "engine/controls/button/TabBar.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/text/font/BitmapFont.h"
#include "engine/display/text/font/FontLibrary.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/ImageNumText0.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

/// Pixels of the atlas for each design unit.
constexpr double atlasScale = 2;

constexpr Rect INPUT_SCALE9_GRID{11, 15, 2, 2};
// The stretched part runs from 16 to 33 across and from 14 to 32 down; the corners outside it keep
// their size.
constexpr Rect BUTTON_SCALE9_GRID{16, 14, 17, 18};

auto readInstalled(const std::string& name) {
  return readFile(Folders::current().install() / name);
}

Ref<Texture> readTexture(const std::string& name) {
  // The decoder and the texture must name the same alpha mode, or half-transparent pixels would
  // blend with wrong colors.
  const auto picture = decodePng(readInstalled(name + ".png"), AlphaMode::Premultiplied);
  return make<PixelTexture>(picture, AlphaMode::Premultiplied, atlasScale);
}

Ref<TextureAtlas> readAtlas() {
  return TextureAtlas::fromXml(readTexture("theme"), asText(readInstalled("theme.xml")));
}

void registerBitmapFont(const std::string& face) {
  FontLibrary::registerBitmapFont(
      std::make_shared<BitmapFont>(readTexture(face), asText(readInstalled(face + ".fnt"))));
}

}  // namespace

Cartoon::Cartoon(const Ref<Sprite>& root) : Theme(root), atlas_(readAtlas()) {}

Cartoon::~Cartoon() = default;

Ref<Texture> Cartoon::getTexture(std::string_view name) const {
  return atlas_->getTexture(name);
}

void Cartoon::onCreate() {
  Theme::onCreate();
  registerBitmapFont(ImageNumText0::FontFace);
  setInitializer<GameButton>({this, &Cartoon::buttonInitializer});
  // Tabs are GameButtons as well, so this entry goes under the tab bar's style name to stay apart
  // from the one above.
  setInitializer<GameButton>({this, &Cartoon::tabInitializer}, TabBar::tabStyle);
  setInitializer<TextInput>({this, &Cartoon::textInputInitializer});
}

Ref<Scale9Image> Cartoon::skin(std::string_view name, const Rect& grid) const {
  return make<Scale9Image>(Scale9Textures{getTexture(name), grid});
}

void Cartoon::buttonInitializer(GameButton& button) const {
  // A button that asks for no skin is left just as it is.
  if (button.skinType() == GameButton::NoSkin) return;
  const bool isGold = button.skinType() == GameButton::GLODSKIN;
  button.setDefaultSkin(skin(isGold ? "gold-up-skin" : "button-up-skin", BUTTON_SCALE9_GRID));
  button.setSkin(ButtonState::Down,
                 skin(isGold ? "gold-down-skin" : "button-down-skin", BUTTON_SCALE9_GRID));
  // Gold and plain buttons share one disabled picture.
  button.setSkin(ButtonState::Disabled, skin("button_disable-skin", BUTTON_SCALE9_GRID));
}

void Cartoon::tabInitializer(GameButton& tab) const {
  tab.setDefaultSkin(skin("button-up-skin", BUTTON_SCALE9_GRID));
  tab.setDefaultSelectedSkin(skin("title_down", BUTTON_SCALE9_GRID));
  tab.setMinWidth(86);
  tab.setPaddingLeft(12);
  tab.setPaddingRight(12);
}

void Cartoon::textInputInitializer(TextInput& input) const {
  const auto background = skin("input_bg1", INPUT_SCALE9_GRID);
  background->setSize(220, 40);
  input.setBackgroundSkin(background);
  input.setMinSize(30, 30);
  input.setPadding({.top = 8, .right = 10, .bottom = 5, .left = 10});
  // The format is replaced as a whole, so the alignment that the input already has is carried
  // over.
  input.setTextFormat({.font = GameFontName,
                       .size = 18,
                       .color = AssetsPack::TITLE2,
                       .align = input.textFormat().align});
}

void Cartoon::onDispose() {
  // The font was registered through a static call, so it would otherwise stay registered after the
  // theme is gone.
  FontLibrary::unregisterBitmapFont(ImageNumText0::FontFace);
  atlas_->dispose();
  Theme::onDispose();
}

}  // namespace pelor
