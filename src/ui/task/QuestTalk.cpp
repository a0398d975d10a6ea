/*
 * Fills the talk window from the NPC row passed as its argument: background, portrait, centred
 * name and two currency labels. setData stores the row, and initialize reads it.
 */
#include "ui/task/QuestTalk.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetNPCData.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor::ui::task {
namespace {

constexpr double nameWidth = 140;
constexpr Rgb purseColor = 0xE5BD7C;

}  // namespace

void QuestTalk::setData(Value data) {
  // The row is read before the data is moved on to the base class, after which it can't be relied
  // on. With no row in the argument, the window shows just the background and the purse.
  npc_ = data.valueOr(Row<SheetNPCData>());
  GameWindows::setData(std::move(data));
}

void QuestTalk::initialize() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/main", "npc_talk_bg"));
  if (npc_) {
    addChild({.x = -20, .y = -20}, Res::getImage("hall/npc_" + std::to_string(npc_->ID)));
    add<GameLabel>({.x = (Width - nameWidth) / 2, .y = 50, .width = nameWidth}, npc_->Name,
                   LabelStyle{.color = 0x4A2811, .size = 18, .align = TextAlign::Center});
  }
  const auto purse = [this](int type, double x) {
    add<ResIconLabel>({.x = x, .y = 15}, ResourceAmount{.type = type, .color = purseColor})
        ->addEventHandler();
  };
  purse(Enums::eResourceType_Gold, 218);
  purse(Enums::eResourceType_Money, 98);
}

}  // namespace pelor::ui::task
