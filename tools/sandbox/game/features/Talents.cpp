#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetTalentNamesData.h"
#include "game/data/sheets/SheetTalentOpenData.h"
#include "game/data/sheets/SheetTalentProsData.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
/// A strengthening answered −1 holds its roll for the player to settle, so its refusal needs
/// another code.
constexpr int held = -1;
constexpr int refusedRoll = -2;
constexpr int talentStone = 14;
constexpr int mostKinds = 6;
constexpr int propsATalent = 3;
constexpr int keep = 1;

/// Turns up to six kinds of items of types 1 to 3 into talent stones, each worth its
/// `TalentStoneValue`; the bag is pushed for each item and for the stones before the reply.
void convertTalentStone(Visit& visit, const request::ConvertTalentStone& convert) {
  const auto& pairs = convert.items;
  if (pairs.empty() || pairs.size() % 2 != 0) return convert.reply(refused, 0);
  std::map<int, std::int64_t> counts;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const int itemId = pairs[i];
    const int count = pairs[i + 1];
    const auto row = SheetItemData::findByPK(itemId);
    if (!row || row->Type < 1 || row->Type > 3 || count <= 0) return convert.reply(refused, 0);
    counts[itemId] += count;
  }
  if (counts.size() > mostKinds) return convert.reply(refused, 0);
  std::int64_t stones = 0;
  for (const auto& [itemId, count] : counts) {
    if (visit.countOf(itemId) < count) return convert.reply(refused, 0);
    stones += count * SheetItemData::findByPK(itemId)->TalentStoneValue;
  }
  if (stones > INT32_MAX) return convert.reply(refused, 0);
  for (const auto& [itemId, count] : counts) visit.addItem(itemId, static_cast<int>(-count));
  visit.addItem(talentStone, static_cast<int>(stones));
  convert.reply(0, static_cast<int>(stones));
}

/// A number from 0 to `span` - 1 that the same arguments always give.
int roll(std::uint32_t seed, int span) {
  seed ^= seed >> 16;
  seed *= 0x7feb352dU;
  seed ^= seed >> 15;
  seed *= 0x846ca68bU;
  seed ^= seed >> 16;
  return span > 0 ? static_cast<int>(seed % static_cast<std::uint32_t>(span)) : 0;
}

/// A new talent's value: within the green and blue bands of its property.
int freshValue(const SheetTalentProsData& bands, std::uint32_t seed) {
  const int low = bands.GreenMin;
  const int high = std::max(low, bands.BlueMax);
  return low + roll(seed, high - low + 1);
}

/// The talent of a hero's slot with its property, or none where the hero, slot or property is
/// unknown.
Ref<TalentProp> propOf(const Visit& visit, int roleId, int slot, int index) {
  const auto hero = heroOf(visit, roleId);
  if (!hero || slot < 0 || slot >= std::ssize(hero->TalentList)) return nullptr;
  const auto& talent = hero->TalentList[slot];
  if (!talent || index < 0 || index >= std::ssize(talent->Props)) return nullptr;
  return talent->Props[index];
}

/// Opens the hero's next slot for its stones: three properties of different kinds, drawn in turn
/// from the bands of the property sheet.
void openTalent(Visit& visit, const request::OpenTalent& open) {
  const auto hero = heroOf(visit, open.roleId);
  const auto refuse = [&] { open.reply(refused, make<TalentDB>()); };
  // The sandbox's records are not read from the wire: their rows are looked up here.
  const auto row = hero ? SheetRoleData::findByPK(hero->RoleId) : nullptr;
  if (!row || open.talentId != std::ssize(hero->TalentList)) return refuse();
  const auto names = SheetTalentNamesData::findByType(row->PropType);
  if (open.talentId < 0 || open.talentId >= std::ssize(names)) return refuse();
  const auto price = SheetTalentOpenData::findByPK(names[open.talentId]->ID);
  if (!price || hero->Level < price->OpenLevel ||
      visit.countOf(talentStone) < price->OpenTalentStone)
    return refuse();
  const auto kinds = SheetTalentProsData::getDatas();
  if (std::ssize(kinds) < propsATalent) return refuse();

  const auto talent = make<TalentDB>();
  std::set<int> taken;
  const auto seed = static_cast<std::uint32_t>(hero->RoleId.value() * 31 + open.talentId);
  for (int index = 0; talent->Props.size() < propsATalent; ++index) {
    const auto& kind = kinds[roll(seed + 7 * index, static_cast<int>(kinds.size()))];
    if (!taken.insert(kind->ProId).second) continue;
    const auto prop = make<TalentProp>();
    prop->PropId = kind->ProId;
    prop->PropVal = freshValue(*kind, seed + 13 * index);
    talent->Props.push_back(prop);
  }
  visit.addItem(talentStone, -price->OpenTalentStone);
  hero->TalentList.push_back(talent);
  open.reply(0, talent);
}

/// Rerolls a value once or ten times (the best of ten), from a little below to a little above
/// it, within the property's bands. A roll below the value is held back for the player to keep
/// or give up, and so is any roll while the test hook asks for it.
void intensify(Visit& visit, const request::IntensifyTalentProp& asked) {
  Player& player = visit.player();
  const auto prop = propOf(visit, asked.roleId, asked.talentId, asked.propIndex);
  const auto bands = prop ? SheetTalentProsData::findByPK(prop->PropId) : nullptr;
  const auto price = SheetTalentOpenData::findByPK(asked.talentId + 1);
  const int count = asked.count;
  if (!prop || !bands || !price || (count != 1 && count != 10) ||
      prop->PropVal >= bands->OrangeMax || player.IntensifyTalentRoleId != 0)
    return asked.reply(refusedRoll, 0);
  const std::int64_t silver = std::int64_t{price->intensifyMoney} * count;
  const std::int64_t stones = std::int64_t{price->IntensifyTalentStone} * count;
  if (player.Money < silver || visit.countOf(talentStone) < stones)
    return asked.reply(refusedRoll, 0);
  visit.addMoney(static_cast<int>(-silver));
  visit.addItem(talentStone, static_cast<int>(-stones));

  const int current = prop->PropVal;
  const int span = std::max(2, (bands->OrangeMax - bands->GreenMin) / 10);
  const auto seed = static_cast<std::uint32_t>(current * 131 + asked.roleId * 17 + asked.propIndex +
                                               player.Money.value());
  int best = INT32_MIN;
  for (int turn = 0; turn < count; ++turn)
    best = std::max(best, current - span / 3 + roll(seed + 97 * turn, span + 1));
  const int value = std::clamp(best, bands->GreenMin, bands->OrangeMax);

  Character& character = *visit.character;
  if (value < current || character.heldStrengthenings > 0) {
    character.heldStrengthenings = std::max(0, character.heldStrengthenings - 1);
    player.IntensifyTalentRoleId = asked.roleId;
    player.IntensifyTalentId = asked.talentId;
    player.IntensifyPropIndex = asked.propIndex;
    player.IntensifyPropValue = value - current;
    player.IntensifyTimes = count;
    return asked.reply(held, value);
  }
  prop->PropVal = value;
  asked.reply(0, value);
}

/// Keeps (1) or gives up (0) the roll held back; either way it is settled.
void decide(Visit& visit, const request::IsChangeTalentProp& asked) {
  Player& player = visit.player();
  if (player.IntensifyTalentRoleId == 0) return asked.reply(refused, 0);
  const auto prop = propOf(visit, player.IntensifyTalentRoleId, player.IntensifyTalentId,
                           player.IntensifyPropIndex);
  int value = 0;
  if (prop) {
    const auto bands = SheetTalentProsData::findByPK(prop->PropId);
    const int kept = prop->PropVal + player.IntensifyPropValue;
    if (asked.type == keep) prop->PropVal = bands ? std::min(kept, bands->OrangeMax) : kept;
    value = prop->PropVal;
  }
  player.IntensifyTalentRoleId = 0;
  player.IntensifyTalentId = 0;
  player.IntensifyPropIndex = 0;
  player.IntensifyPropValue = 0;
  player.IntensifyTimes = 0;
  asked.reply(0, value);
}

/// Turns a property into another kind, none of the talent's three, for gold; its value is drawn
/// anew in the new kind's green and blue bands.
void change(Visit& visit, const request::ChangeTalentProp& asked) {
  const auto prop = propOf(visit, asked.roleId, asked.talentId, asked.propIndex);
  const auto bands = SheetTalentProsData::findByPK(asked.prosId);
  const auto price = SheetTalentOpenData::findByPK(asked.talentId + 1);
  if (!prop || !bands || !price || visit.player().Gold < price->ChangeGold)
    return asked.reply(refused, 0);
  const auto& talent = heroOf(visit, asked.roleId)->TalentList[asked.talentId];
  for (const auto& other : talent->Props) {
    if (other->PropId == asked.prosId) return asked.reply(refused, 0);
  }
  visit.addGold(-price->ChangeGold);
  prop->PropId = asked.prosId;
  prop->PropVal = freshValue(*bands, static_cast<std::uint32_t>(asked.prosId * 7 + asked.roleId));
  asked.reply(0, prop->PropVal.value());
}

}  // namespace

void serveTalents(Visit& visit) {
  visit.on<request::ConvertTalentStone>(convertTalentStone);
  visit.on<request::OpenTalent>(openTalent);
  visit.on<request::IntensifyTalentProp>(intensify);
  visit.on<request::IsChangeTalentProp>(decide);
  visit.on<request::ChangeTalentProp>(change);
}

void controlTalents(GameServer& server) {
  server.controls.add("talents.hold", "COUNT",
                      "holds back the next strengthenings of the player who entered last",
                      [&server](const Controls::Arguments& arguments) {
                        if (arguments.size() != 1) throw Error("it takes a count");
                        enteredLast(server).character->heldStrengthenings =
                            std::max(0, integerArgument(arguments, 0));
                      });
}

}  // namespace pelor::sandbox
