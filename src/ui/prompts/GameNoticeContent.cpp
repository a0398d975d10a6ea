/*
 * Builds a fixed notice: a heading, the title on a red band, the message in a scrolling area and a
 * button that closes the pop-up. The constructor only stores the two texts, and onCreate puts them
 * into labels. Children are added from back to front, so the bands come before the title that lies
 * on them.
 */
#include "ui/prompts/GameNoticeContent.h"

#include "assets/res/Res.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::prompts {
namespace {

constexpr double messageWidth = 450;
constexpr Rgb bandRed = 0xA90000;

}  // namespace

GameNoticeContent::GameNoticeContent(std::string title, std::string message)
    : SpritePane(Width, Height), title_(std::move(title)), message_(std::move(message)) {}

void GameNoticeContent::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "arena_rank_bg"));
  add<GameLabel>({.x = (Width - 273) / 2, .y = 3, .width = 273}, Lang::Notice(),
                 LabelStyle{.color = 0xFF0000, .size = 16, .align = TextAlign::Center});
  // Two thin lines frame the title's band with gaps of 2: 50 to 52, 54 to 84, and 86 to 88. Moving
  // one means moving all three and the title at 57.
  addBand(50, 2, bandRed);
  addBand(54, 30, bandRed);
  addBand(86, 2, bandRed);
  add<GameLabel>({.y = 57, .width = Width}, title_,
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .align = TextAlign::Center});

  const auto area = add<ScrollContainer>(
      {.x = (Width - messageWidth) / 2, .y = 100, .width = messageWidth, .height = 270});
  // The label has a fixed width and wraps, so a long message grows downwards and scrolls within
  // the 270 that the area shows.
  area->content()->add<GameLabel>({.width = messageWidth}, message_,
                                  LabelStyle{.color = 0xE5BD7C, .html = true, .wrap = true});

  addBand(Height - 70, 2, 0x57381A);
  const auto ok =
      add<GameButton>({.x = (Width - 120) / 2, .y = Height - 60, .width = 120, .height = 45},
                      Lang::I_Know(), GameButton::GLODSKIN);
  ok->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(Ref(this)); });
  WayOut::mark(*ok);
}

// Tints one shared picture and stretches it over the full width, which serves for thin lines and
// broad bands alike.
void GameNoticeContent::addBand(double y, double height, Rgb color) {
  addChild({.y = y, .width = Width, .height = height}, Res::getImage("images/hook_bg"))
      ->setColor(color);
}

}  // namespace pelor::ui::prompts
