/*
 * Turns a hero, an item or a reward into a name, a second line and description lines, and lays
 * them out beside and below the icon. textsOf chooses the texts by the record's class. onCreate
 * adds the icon and labels first and calls addFrame last, because the height is known only once
 * addDescription has measured the wrapped lines.
 */
#include "ui/toolkit/tooltips/MonsterTooltip.h"

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {
namespace {

constexpr double descriptionTop = 87;
constexpr double bottomMargin = 20;

struct Texts {
  std::string name = {};
  std::string subLine = {};
  std::vector<std::string> lines = {};
};

Texts heroTexts(const SheetRoleData& hero) {
  return {hero.Name, fmt::format("Lv.{}", hero.Level), {hero.Desc}};
}

Texts itemTexts(const SheetItemData& item) {
  Texts texts{item.Name, Common::setColorToString(Lang::Level_Require(), AssetsPack::LABEL_YELLOW) +
                             std::to_string(item.Level)};
  for (const auto row : SheetEquipmentPropData::findByItemId(item.ID)) {
    texts.lines.push_back(fmt::format("{} +{}", PropTool(row->PropId).porpName(), row->Value));
  }
  // The item's own description only stands in when there are no property rows to list.
  if (texts.lines.empty()) texts.lines.push_back(item.Desc);
  return texts;
}

Texts textsOf(const Ref<IiconBaseData>& data) {
  if (const auto hero = refCast<Role>(data)) return heroTexts(*hero->Model);
  if (const auto item = refCast<ItemDB>(data)) return itemTexts(*item->Model);
  const auto reward = refCast<ResourceDB>(data);
  if (!reward) return {};
  if (reward->Type == Enums::eResourceType_PARTNER || reward->Type == Enums::eResourceType_Item) {
    // Such a reward stands for a hero or an item, so the record behind it goes through the same
    // choice and gives the same texts as when shown directly.
    return textsOf(reward->iIcondata());
  }
  return {.name = reward->name(), .lines = {reward->sheet()->Desc}};
}

}  // namespace

void MonsterTooltip::onCreate() {
  InfoCard::onCreate();
  const Texts texts = textsOf(data_);
  addChild({.x = 40, .y = 25}, IconBase::of(data_, 0.75));
  add<GameLabel>({.x = 113, .y = 30}, texts.name, LabelStyle{.color = kWhite});
  add<GameLabel>({.x = 113, .y = 54}, texts.subLine, LabelStyle{.html = true});
  // One line that is 15 high makes the description 3 + 15 + 6 = 24 and the card 87 + 24 + 20 =
  // 131; with no lines the card is 107 high.
  addFrame(descriptionTop + addDescription(texts.lines) + bottomMargin);
}

double MonsterTooltip::addDescription(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  double offset = 3;
  for (const std::string& line : lines) {
    const auto label = add<GameLabel>({.x = 40, .y = descriptionTop + offset, .width = 290}, line,
                                      LabelStyle{.size = 12, .wrap = true});
    // The next line reads the wrapped height, so the label has to be laid out now.
    label->validate();
    offset += label->height();
  }

  const double height = offset + 6;
  const auto strip = Res::getImage("images/hook_bg");
  strip->place({.x = 10, .y = descriptionTop, .width = 330, .height = height});
  strip->setColor(AssetsPack::LACEBG_COLOR_DUNE);
  // Index 0 puts the strip behind the labels added so far. The frame goes to index 0 after it, and
  // so ends up behind the strip.
  addChildAt(strip, 0);
  return height;
}

}  // namespace pelor
