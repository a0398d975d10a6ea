/*
 * Lays out a guild dungeon's tip from top to bottom when it enters the stage. A running y passes
 * through the title row, description, drops and team, so the frame is sized only once the total
 * height is known. The drops come from the sheets alone, by way of dungeon, levels, reward bundles
 * and items. The data cell given to the constructor is read unchecked and must not be null, while
 * its sheet and its dungeon record may be.
 */
#include "ui/guild/combat/GuildDungeonTip.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "ui/guild/combat/GuildDungeonCellBase.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;
constexpr Rgb bandColor = 0x57381A;
constexpr double margin = 20;
constexpr double levelWidth = 220;
/// The level's field ends short of the close picture.
constexpr double levelRight = 70;
constexpr double iconsX = 110;
constexpr double iconStep = 55;
constexpr double iconScale = 0.6;
constexpr double dropsHeight = 65;
constexpr double teamHeight = 70;
// The UseEffect value by which addItemsOf knows a consumable as a pack, whose UseArg1 then names
// the reward bundle inside it.
constexpr int packUse = 3;
constexpr std::size_t teamPlaces = 5;

/// Soul stones, then everything else, then supplies.
int groupOf(const Ref<ItemDB>& item) {
  if (item->Model->Type == Enums::SheetItemType_SoulStone) return 0;
  if (item->Model->Type == Enums::SheetItemType_Consume) return 2;
  return 1;
}

// Appends to ids in the order found and skips an id already there. dropItems passes one list for
// all levels, so an item that three levels drop is kept once.
void addItemsOf(int bundle, std::vector<int>& ids, bool expandPacks) {
  for (const auto reward : SheetRewardData::findByID(bundle)) {
    if (reward->rewardType != Enums::eResourceType_Item) continue;
    const int id = reward->RewardId;
    if (std::ranges::find(ids, id) != ids.end()) continue;
    const auto item = SheetItemData::findByPK(id);
    // A pack is replaced by its contents, and its own id is not kept. The inner call passes false,
    // so expansion goes one level deep: a pack inside a pack is listed as itself, and bundles that
    // refer to each other cannot recurse without end.
    if (expandPacks && item && item->Type == Enums::SheetItemType_Consume &&
        item->UseEffect == packUse) {
      addItemsOf(item->UseArg1, ids, false);
      continue;
    }
    ids.push_back(id);
  }
}

void showCard(const Ref<IiconBaseData>& data) {
  if (data) Global::windowMgr()->toopTip(make<MonsterTooltip>(data));
}

}  // namespace

GuildDungeonTip::GuildDungeonTip(Ref<GuildDungeonCellBase> data)
    : ScaleDisplayObjectAnimatable(Width, 0), data_(std::move(data)) {}

GuildDungeonTip::~GuildDungeonTip() = default;

RecordList<ItemDB> GuildDungeonTip::dropItems(int dungeonId) {
  std::vector<int> ids;
  for (const auto level : SheetGuildDungeonLevelData::findByDungeonId(dungeonId)) {
    if (const auto row = SheetDungeonLevelData::findByPK(level->LevelId))
      addItemsOf(row->LevelRewardId, ids, true);
  }
  RecordList<ItemDB> items;
  for (const int id : ids) {
    // This check must come before the sort, because groupOf reads Model->Type without testing
    // Model.
    if (SheetItemData::findByPK(id)) items.push_back(ItemDB::Item(id));
  }
  // The group outweighs quality: a soul stone of quality 2 comes before a supply of quality 5. The
  // sort must be stable to keep equal items in the order found.
  std::ranges::stable_sort(items, [](const Ref<ItemDB>& a, const Ref<ItemDB>& b) {
    if (groupOf(a) != groupOf(b)) return groupOf(a) < groupOf(b);
    return a->quality() > b->quality();
  });
  return items;
}

// With a description text 34 high, the band starts at 45 and takes 54, the drops start at 109, and
// the frame ends at 174, or at 244 with a team.
void GuildDungeonTip::addToStageHandler() {
  const auto& sheet = data_->DungeonSheet;
  double y = 15;
  if (sheet) {
    // The name gets 567 - 20 - 70 - 220 = 257, so it ends at 277, just where the level's field
    // begins.
    add<GameLabel>({.x = margin, .y = y, .width = Width - margin - levelRight - levelWidth},
                   sheet->Name, LabelStyle{.color = red, .size = 18});
    const bool reached = Global::dataMgr()->player()->GuildLevel >= sheet->NeedGuildLevel;
    add<GameLabel>(
        {.x = Width - levelRight - levelWidth, .y = y + 2, .width = levelWidth},
        Common::Substitute(Lang::Open_Guild_Level1(), sheet->NeedGuildLevel),
        LabelStyle{.color = reached ? green : red, .size = 14, .align = TextAlign::Right});
  }
  y += 30;
  y += addDescription(y) + 10;
  addDrops(y);
  // The row's height is added even when addDrops shows nothing, so the team's place does not
  // depend on the drops.
  y += dropsHeight;
  if (data_->DungeonDB && !data_->DungeonDB->RolesId.empty()) {
    addTeam(y);
    y += teamHeight;
  }

  if (const auto background = Res::getScale9Image("ui/ui", "challenge_level_bg")) {
    // Index 0 puts the frame beneath everything added so far, including the description's band,
    // which took index 0 earlier. Inserted before the band, it would lie on top of it.
    background->place({.width = Width, .height = y});
    addChildAt(background, 0);
  }
  const auto close = add<GameImageButton>({.x = Width - 46, .y = -6});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &GuildDungeonTip::close);
  // The constructor gave a height of 0; the measured one is set before the base handler runs.
  setReportedSize({Width, y});
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

double GuildDungeonTip::addDescription(double y) {
  const auto text = add<GameLabel>({.x = margin, .y = y + 10, .width = Width - 2 * margin},
                                   data_->DungeonSheet ? data_->DungeonSheet->Desc : "",
                                   LabelStyle{.size = 14, .wrap = true});
  // The wrapped text has to be laid out before its height is read, since the band and all that
  // follows depend on it.
  text->validate();
  const double height = text->height() + 20;
  if (const auto band = Res::getImage("images/hook_bg")) {
    band->place({.y = y, .width = Width, .height = height});
    band->setColor(bandColor);
    addChildAt(band, 0);
  }
  return height;
}

void GuildDungeonTip::addDrops(double y) {
  if (!data_->DungeonSheet) return;
  const auto drops = dropItems(data_->DungeonSheet->ID);
  if (drops.empty()) return;
  add<GameLabel>({.x = margin, .y = y + 18}, Lang::Drop(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  const std::size_t shown = std::min<std::size_t>(drops.size(), MaxDrops);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto icon = add<TriggeredIcon>({.x = iconsX + iconStep * static_cast<double>(i), .y = y},
                                         IconBase::of(drops[i]));
    icon->setScaleOff(iconScale);
    icon->callBackFun = {this, &showCard};
  }
}

void GuildDungeonTip::addTeam(double y) {
  add<GameLabel>({.x = margin, .y = y + 18}, Lang::MyTeam(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  const auto roles = Global::roleMgr();
  double x = iconsX;
  // A role id that names none of the player's heroes leaves its place empty; a team has five
  // places, whatever the server lists.
  const auto& roleIds = data_->DungeonDB->RolesId;
  const std::size_t shown = std::min<std::size_t>(roleIds.size(), teamPlaces);
  for (std::size_t place = 0; place < shown; ++place) {
    const int roleId = roleIds[place];
    if (const auto role = roles ? roles->getRoleById(roleId) : nullptr) {
      const auto icon = add<RoleIcon>({.x = x, .y = y, .touchable = false});
      icon->setScaleOff(iconScale);
      icon->setData(role);
    }
    x += iconStep;
  }
}

void GuildDungeonTip::close() {
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

}  // namespace pelor::ui::guild
