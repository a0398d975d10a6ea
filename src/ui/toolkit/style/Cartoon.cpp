#include "ui/toolkit/style/Cartoon.h"

#include "assets/texture/PngReader.h"
#include "engine/controls/button/TabBar.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

/// Pixels of the atlas for each design unit.
constexpr double atlasScale = 2;

constexpr Rect INPUT_SCALE9_GRID{11, 15, 2, 2};
constexpr Rect BUTTON_SCALE9_GRID{16, 14, 17, 18};

Ref<TextureAtlas> readAtlas() {
  const auto& folder = Folders::current().install();
  const auto picture = decodePng(readFile(folder / "theme.png"), AlphaMode::Premultiplied);
  return TextureAtlas::fromXml(make<PixelTexture>(picture, AlphaMode::Premultiplied, atlasScale),
                               asText(readFile(folder / "theme.xml")));
}

}  // namespace

Cartoon::Cartoon(const Ref<Sprite>& root) : Theme(root), atlas_(readAtlas()) {}

Cartoon::~Cartoon() = default;

Ref<Texture> Cartoon::getTexture(std::string_view name) const {
  return atlas_->getTexture(name);
}

void Cartoon::onCreate() {
  Theme::onCreate();
  setInitializer<GameButton>({this, &Cartoon::buttonInitializer});
  setInitializer<GameButton>({this, &Cartoon::tabInitializer}, TabBar::tabStyle);
  setInitializer<TextInput>({this, &Cartoon::textInputInitializer});
}

Ref<Scale9Image> Cartoon::skin(std::string_view name, const Rect& grid) const {
  return make<Scale9Image>(Scale9Textures{getTexture(name), grid});
}

void Cartoon::buttonInitializer(GameButton& button) const {
  if (button.skinType() == GameButton::NoSkin) return;
  const bool isGold = button.skinType() == GameButton::GLODSKIN;
  button.setDefaultSkin(skin(isGold ? "gold-up-skin" : "button-up-skin", BUTTON_SCALE9_GRID));
  button.setSkin(ButtonState::Down,
                 skin(isGold ? "gold-down-skin" : "button-down-skin", BUTTON_SCALE9_GRID));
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
  input.setTextFormat({.font = GameFontName,
                       .size = 18,
                       .color = AssetsPack::TITLE2,
                       .align = input.textFormat().align});
}

void Cartoon::onDispose() {
  atlas_->dispose();
  Theme::onDispose();
}

}  // namespace pelor
