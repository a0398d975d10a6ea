#include "tools/sandbox/game/World.h"

#include <algorithm>
#include <iterator>

#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Clock.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/ItemDB.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/Life.h"
#include "tools/sandbox/game/features/Mines.h"

namespace pelor::sandbox {
namespace {

constexpr int serverIdShift = 54;

/// The veteran's hero who meets every condition of the awakening, with what it costs in the bag:
/// Aldous, who is not among the first five who fight.
constexpr int readyToAwaken = 6;
constexpr int awakeningLevel = 90;
constexpr int awakeningStar = 5;
constexpr int awakeningQuality = 11;
constexpr int dawnShard = 400;
constexpr int dawnShardsNeeded = 20;
constexpr int relicsNeeded = 60;

/// The vouchers that refresh the market, the mystic shop and the gem shop without a price.
constexpr int shopVouchers[] = {270, 275, 276};

/// The veteran's hero of whose soul stones it has gathered most: Hesk's, enough for the black
/// market's two cheaper offers (20 and 50), not for its dearest (100).
constexpr int gatheredSoulsHero = 107;
constexpr int gatheredSoulStones = 80;

/// How many of the item the veteran's bag holds: one voucher of each shop, so that its first
/// refresh goes without a price and the next asks one.
int heldOf(int itemId) {
  if (itemId == dawnShard) return dawnShardsNeeded;
  if (const auto gathered = SheetPartnerInfoData::findByPK(gatheredSoulsHero);
      gathered && itemId == gathered->SoulStoneID)
    return gatheredSoulStones;
  if (std::ranges::find(shopVouchers, itemId) != std::end(shopVouchers)) return 1;
  const auto hero = SheetPartnerInfoData::findByPK(readyToAwaken);
  return hero && itemId == hero->AwakenItemId ? relicsNeeded : 5;
}

Ref<Role> veteranHero(int roleId) {
  const auto role = make<Role>();
  role->RoleId = roleId;
  role->Level = 20;
  role->StarLevel = 2;
  role->QualityLevel = 1;
  role->SpellLevels = {10, 0, 0, 0};
  role->EquipedList.resize(6);
  role->GemList.resize(3);
  if (roleId == readyToAwaken) {
    role->Level = awakeningLevel;
    role->StarLevel = awakeningStar;
    role->QualityLevel = awakeningQuality;
  }
  return role;
}

/// Whether the veteran keeps the hero in its saved line-up of that configuration type: the trials
/// of a faction take only its heroes, the one where no spell works only blades and arrows, the one
/// where no blade bites only spells.
bool keepsInLineUp(int configType, int roleId) {
  const auto row = SheetRoleData::findByPK(roleId);
  if (!row) return false;
  constexpr int spells = 2;
  switch (configType) {
    case Enums::CombatConfigType_MagicImmune:
      return row->PropType != spells;
    case Enums::CombatConfigType_PhysicImmune:
      return row->PropType == spells;
    case Enums::CombatConfigType_Alliance:
      return row->Faction == Enums::RoleFactionType_Alliance;
    case Enums::CombatConfigType_Horde:
      return row->Faction == Enums::RoleFactionType_Horde;
    default:
      return true;
  }
}

/// Having fought every kind of fight, the veteran has saved a line-up for each kind that keeps one:
/// the first five of its heroes that the kind takes, as its arena defence is. A hero raised above
/// the others comes in only where too few of them are left, so that each line-up stands at the
/// level of its first five. One for each configuration type, by the type.
std::vector<Ref<CombatConfigDB>> veteranLineUps(std::vector<Ref<Role>> heroes) {
  constexpr std::size_t heroesInLineUp = 5;
  std::ranges::stable_sort(heroes, {}, [](const auto& hero) { return hero->Level.value(); });
  std::vector<Ref<CombatConfigDB>> lineUps;
  for (int type = Enums::CombatConfigType_Level; type <= Enums::CombatConfigType_Climb; ++type) {
    const auto lineUp = lineUps.emplace_back(make<CombatConfigDB>());
    for (const auto& hero : heroes) {
      if (lineUp->EnabledRoles.size() == heroesInLineUp) break;
      if (keepsInLineUp(type, hero->RoleId)) lineUp->EnabledRoles.push_back(hero->RoleId);
    }
  }
  return lineUps;
}

/// The heroes of the sample's veteran, as it is made.
std::vector<Ref<Role>> veteranHeroes() {
  std::vector<Ref<Role>> heroes;
  for (const auto hero : SheetPartnerInfoData::getDatas())
    heroes.push_back(veteranHero(hero->RoleId));
  return heroes;
}

bool holdsAHero(const Ref<CombatConfigDB>& lineUp) {
  return lineUp && std::ranges::any_of(lineUp->EnabledRoles, [](int roleId) { return roleId > 0; });
}

}  // namespace

Ref<Role> newHero(int roleId) {
  const auto role = make<Role>();
  role->RoleId = roleId;
  role->Level = 1;
  const auto partner = SheetPartnerInfoData::findByPK(roleId);
  role->StarLevel = partner ? partner->InitStarLevel : 1;
  role->QualityLevel = 1;
  role->SpellLevels = {1, 0, 0, 0};
  role->EquipedList.resize(6);
  role->GemList.resize(3);
  return role;
}

namespace {

/// Every level of the type but the last, won with three stars. Gives the highest one passed.
int passAllButLast(Character& character, int type) {
  auto levels = SheetDungeonLevelData::findByType(type).toVector();
  if (levels.size() < 2) return 0;
  levels.pop_back();
  for (const auto level : levels) character.stars[level->ID] = 3;
  return levels.back()->ID;
}

}  // namespace

std::int64_t World::nowMillis() const {
  return wallMillis() + clockOffsetMillis;
}

void World::checkAdvance(std::int64_t millis) const {
  // Back, the days that have been would begin again and hand out their rewards twice; the client
  // reads the server's time in 32-bit seconds.
  if (millis < 0) throw Error("the server's clock does not go back");
  if (millis > std::int64_t{INT32_MAX} * 1000 - nowMillis())
    throw Error("the server's clock would pass {}s, the last second that the client reads",
                INT32_MAX);
}

void World::advance(std::int64_t millis) {
  const CountedApart served;
  checkAdvance(millis);
  clockOffsetMillis += millis;
  timetable.run();
  onChange();
}

Ref<Character> World::find(int serverId, const std::string& account) {
  if (const auto found = characters.find({serverId, account}); found != characters.end())
    return found->second;
  if (serverId != veteranServer) return nullptr;
  const auto veteran = create(serverId, account, "Aldric", 0);
  makeVeteran(*veteran);
  startVeteranMines(*this, serverId, *veteran);
  startVeteranArena(*this, serverId, *veteran);
  startVeteranSupports(*this, serverId, *veteran);
  joinVeteranGuild(*this, *veteran, serverId);
  startVeteranRanking(*this, *veteran);
  return veteran;
}

Ref<Character> World::create(int serverId, const std::string& account, const std::string& name,
                             int sex) {
  const auto character = characters[{serverId, account}] = make<Character>();
  Player& player = *character->player;
  player.entityId =
      EntityId(static_cast<std::uint64_t>(serverId) << serverIdShift | characters.size());
  player.Name = name;
  player.Sex = sex;
  player.InviteCode = inviteCodeFor(characters.size());
  player.Level = 1;
  player.MountLevel = 1;
  player.Power = 60;
  player.PowerUpdateTime = now();
  // The next spell point is due: the first entry finds the points filled up.
  player.SpellPointRecoveryTime = now();
  if (!introducesNewcomers) {
    player.PlayerState = Player::PlayerState_OpeningDramaCombat;
    player.NewbieGuideStep = static_cast<int>(SheetHelpData::getDatas().size());
  }
  player.ArenaCombatTime = arenaTriesPerDay;
  player.GambleFreeTimes = freeSilverSummonsPerDay;
  giveFirstHeroes(*character);
  if (introducesNewcomers) {
    // The guide goes straight to the start of the first fight: the band stands ready for it.
    auto& lineUps = player.CombatConfig;
    lineUps.resize(Enums::CombatConfigType_Level + 1);
    lineUps[Enums::CombatConfigType_Level] = make<CombatConfigDB>();
    for (const auto& hero : character->roles)
      lineUps[Enums::CombatConfigType_Level]->EnabledRoles.push_back(hero->RoleId);
  }
  return character;
}

bool World::isNameTaken(const std::string& name) const {
  // Players tell one another apart by their names as they read them: "rowan" is Rowan's name.
  const std::string wanted = asciiLower(name);
  return std::ranges::any_of(characters, [&](const auto& entry) {
    return asciiLower(entry.second->player->Name) == wanted;
  });
}

void makeVeteran(Character& character) {
  Player& player = *character.player;
  player.setPlayerState(Player::PlayerState_OpeningDramaCombat, true);
  player.Level = 60;
  player.VipLevel = 6;
  // The experience that reached the level, as purchases would have brought it there.
  if (const auto vip = SheetVipLevelData::findByPK(player.VipLevel))
    player.VipExp = vip->RechargeAmount;
  // Those purchases opened the first purchase's gift long ago, and it was claimed.
  player.FirstRecharge = -1;
  player.MountLevel = 4;
  // The veteran owns and wears the title of the arena.
  player.Designations = {1};
  player.DesignationId = 1;
  player.AchievementsPoint = 150;
  player.Money = 850'000;
  player.Gold = 12'000;
  player.SpellPoint = 20;
  player.ArenaMoney = player.ExpeditionMoney = player.GuildMoney = player.LifeScore = 3000;
  player.KingsWarScore = 3000;

  // With every hero, the first five in most saved line-ups.
  character.roles = veteranHeroes();
  player.CombatConfig = veteranLineUps(character.roles);
  player.MaxNormalDungeonId = passAllButLast(character, Enums::DungeonLevelType_Normal);
  player.MaxEliteDungeonId = passAllButLast(character, Enums::DungeonLevelType_Elite);
  for (const auto row : SheetItemData::getDatas()) {
    // Junk would greet every shop with the offer to sell it; a journey gives it where it wants it.
    if (std::ranges::find(junkItems, row->ID) != std::end(junkItems)) continue;
    const auto item = player.ItemList.emplace_back(make<ItemDB>());
    item->Id = row->ID;
    item->Num = heldOf(row->ID);
  }
  makeVeteranEquipment(character);
  makeVeteranRuns(character);
  makeVeteranLife(character);
}

void catchUpVeteran(Character& veteran) {
  Player& player = *veteran.player;
  auto& lineUps = player.CombatConfig;
  const auto sample = veteranLineUps(veteranHeroes());
  if (lineUps.size() < sample.size()) lineUps.resize(sample.size());
  for (std::size_t type = 0; type < sample.size(); ++type) {
    if (holdsAHero(lineUps[type])) continue;
    // Heroes that the sheet gained after this veteran was made are not in its band.
    std::erase_if(sample[type]->EnabledRoles, [&](int roleId) {
      return std::ranges::none_of(veteran.roles,
                                  [&](const auto& hero) { return hero->RoleId == roleId; });
    });
    lineUps[type] = sample[type];
  }
  // One that has bought nothing here claimed it long ago, with the purchases of its VIP level.
  if (player.FirstRecharge == 0) player.FirstRecharge = -1;
  gatherVeteransSoulStones(veteran);
}

void gatherVeteransSoulStones(Character& veteran) {
  const auto gathered = SheetPartnerInfoData::findByPK(gatheredSoulsHero);
  if (!gathered) return;
  auto& bag = veteran.player->ItemList;
  auto held = std::ranges::find_if(
      bag, [&](const auto& item) { return item && item->Id == gathered->SoulStoneID; });
  if (held == bag.end()) {
    held = bag.insert(bag.end(), make<ItemDB>());
    (*held)->Id = gathered->SoulStoneID;
    (*held)->Num = 0;
  }
  if ((*held)->Num < gatheredSoulStones) (*held)->Num = gatheredSoulStones;
}

void giveFirstHeroes(Character& character) {
  // The three who fought beside the newcomer in the opening fight.
  for (const int roleId : {101, 102, 103}) {
    if (SheetPartnerInfoData::findByPK(roleId)) character.roles.push_back(newHero(roleId));
  }
}

}  // namespace pelor::sandbox
