/*
 * Gathers the lookups and small calculations that the talent screens share: finding a property,
 * its ring share and strip colour, its names, slot prices and pack picture names. They read the
 * hero's records and the data sheets and change neither. A missing row or index gives a null,
 * empty or default result, so callers need no checks beforehand. The opening check is the one
 * function here that also shows the player a message.
 */
#include "ui/talent/TalentRules.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/data/sheets/SheetTalentOpenData.h"
#include "game/data/sheets/SheetTalentProsData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr int talentGate = 1;
constexpr Rgb green = 0x00FF00;
constexpr Rgb blue = 0x00F6FF;
constexpr Rgb purple = 0xFF00FF;
constexpr Rgb orange = 0xFF3C00;

}  // namespace

Ref<TalentProp> talentProp(const Ref<Role>& role, int talentIndex, int proIndex) {
  if (!role || talentIndex < 0 || talentIndex >= std::ssize(role->TalentList)) return nullptr;
  const auto& talent = role->TalentList[talentIndex];
  if (!talent || proIndex < 0 || proIndex >= std::ssize(talent->Props)) return nullptr;
  return talent->Props[proIndex];
}

double fillFraction(const TalentProp& prop) {
  const int limit = prop.maxValue();
  // Guards the division below: with no limit, the property's own full flag decides between 0 and
  // 1.
  if (limit <= 0) return prop.isFull() ? 1 : 0;
  // The cast comes before the division, since 30 / 120 in whole numbers would give 0 instead of
  // 0.25.
  return static_cast<double>(prop.PropVal.value()) / limit;
}

Rgb stripColor(int propId, int value) {
  const auto bands = SheetTalentProsData::findByPK(propId);
  if (!bands) return orange;
  // Both ends belong to the band, and bands are tried from green upwards. If green ended at 10 and
  // blue began at 10, a value of 10 would be green.
  const auto within = [value](int min, int max) { return min <= value && value <= max; };
  if (within(bands->GreenMin, bands->GreenMax)) return green;
  if (within(bands->BlueMin, bands->BlueMax)) return blue;
  if (within(bands->PurpleMin, bands->PurpleMax)) return purple;
  return orange;
}

std::string propName(int propId) {
  const auto row = SheetPropTypeData::findByPK(propId);
  return row ? row->Name : std::string();
}

std::string propShortName(int propId) {
  const auto row = SheetPropTypeData::findByPK(propId);
  return row ? row->ShortName : std::string();
}

Row<SheetTalentOpenData> slotPrices(int talentIndex) {
  // Indexes count from 0 and the sheet's keys from 1, so index 0 reads row 1.
  return SheetTalentOpenData::findByPK(talentIndex + 1);
}

bool isTalentOpen() {
  const auto gate = SheetOpenActionData::findByPK(talentGate);
  // Without a row for the gate there is no condition, and the talent is open.
  if (!gate) return true;
  const auto player = Global::dataMgr()->player();
  // The dungeon is tested before the level, so a player who lacks both sees one message. Being
  // exactly at the required value is enough.
  if (gate->OpenDungeonId > player->MaxNormalDungeonId) {
    const auto level = SheetDungeonLevelData::findByPK(gate->OpenDungeonId);
    Global::windowMgr()->showMsg(
        Common::Substitute(Lang::OpenByDungon(), level ? level->DungeonId : 0));
    return false;
  }
  if (gate->OpenLevel > player->Level) {
    Global::windowMgr()->showMsg(Common::Substitute(Lang::OpenNormalLevel(), gate->OpenLevel));
    return false;
  }
  return true;
}

std::string propTextName(int propId) {
  return "prop_text" + std::to_string(propId);
}

std::string propImageName(int propId) {
  return "prop" + std::to_string(propId);
}

}  // namespace pelor::ui::talent
