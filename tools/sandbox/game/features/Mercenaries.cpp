/*
 * Lets a player field one hero borrowed from the guild's camp. `hireFor` checks the request and
 * sets the price without taking money, `hire` then pays and notes the hire, and `mercenaryRole`
 * builds the fighter. Within a run, `carryMercenary` keeps the health and mana left after a fight
 * in the `RunHire`, from which the next `hireFor` reads them.
 */
#include <algorithm>
#include <cstddef>
#include <limits>

#include "game/records/CombatRoleDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/simulator/core/Measures.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

/// The places of a line-up, the mercenary's among them.
constexpr std::size_t lineUpPlaces = 5;

bool isHiredToday(const Runs& runs, EntityId owner, int roleId) {
  return std::ranges::any_of(runs.hiredToday, [&](const auto& pair) {
    return pair->playerId == owner && pair->roleId == roleId;
  });
}

bool names(const GuildMercenaryDB& mercenary, EntityId owner, int roleId) {
  return mercenary.playerId == owner && mercenary.role && mercenary.role->RoleId == roleId;
}

/// The heroes that the other members of the player's guild have stationed in its camp; none for a
/// player without a guild, who is refused.
void offered(Visit& visit, const request::RequestCombatMercenaryList& asked) {
  const GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  RecordList<GuildMercenaryDB> mercenaries;
  for (const auto& mercenary : guild->mercenaries) {
    if (mercenary->playerId == visit.player().entityId || !mercenary->role) continue;
    // A townsperson's hero shows the score that it fights with, though an older world gave it
    // another.
    if (!characterOf(visit.world, mercenary->playerId)) {
      // Written into the camp's own record, which the answer shares, so the new score stays there.
      if (const auto fighter = recordedRole(*mercenary->role))
        mercenary->role->CombatScore = combatScore(*fighter);
    }
    mercenaries.push_back(mercenary);
  }
  asked.reply(0, mercenaries);
}

}  // namespace

std::optional<Hire> hireFor(Visit& visit, EntityId owner, int roleId, std::span<const int> heroes,
                            const RunHire* run) {
  // No owner and no hero means that no mercenary is asked for: an empty `Hire`, where `nullopt` is
  // a refusal.
  if (owner.isEmpty() && roleId == 0) return Hire{};
  // The mercenary needs a place of its own: four heroes leave one, five are refused.
  if (heroes.size() >= lineUpPlaces || std::ranges::count(heroes, roleId) > 0) return std::nullopt;
  // A run stays with its first mercenary, at no further price, until its health is gone. The state
  // is null before a first report, which passes.
  if (run && run->mercenary) {
    if (!names(*run->mercenary, owner, roleId)) return std::nullopt;
    if (run->state && run->state->HpRate <= 0) return std::nullopt;
    return Hire{.mercenary = run->mercenary, .price = 0, .state = run->state};
  }
  GuildHall* guild = guildOf(visit);
  if (!guild || owner == visit.player().entityId) return std::nullopt;
  const auto found = std::ranges::find_if(
      guild->mercenaries, [&](const auto& mercenary) { return names(*mercenary, owner, roleId); });
  if (found == guild->mercenaries.end()) return std::nullopt;
  followRunsDay(visit);
  // The same owner's hero costs nothing more once in `hiredToday`, and a negative price counts as
  // 0.
  const int price = isHiredToday(visit.character->runs, owner, roleId)
                        ? 0
                        : std::max(0, (*found)->invaiteMoney.value());
  if (price > visit.player().Money) return std::nullopt;
  return Hire{.mercenary = *found, .price = price};
}

void hire(Visit& visit, const Hire& hired, RunHire* run) {
  if (!hired.mercenary) return;
  Runs& runs = visit.character->runs;
  const int roleId = hired.mercenary->role->RoleId;
  if (hired.price > 0) {
    visit.addMoney(-hired.price);
    // Added in 64 bits and capped, as a sum past the largest int would overflow.
    const std::int64_t earned = std::int64_t{hired.mercenary->gotMoney.value()} + hired.price;
    hired.mercenary->gotMoney =
        static_cast<int>(std::min<std::int64_t>(earned, std::numeric_limits<int>::max()));
  }
  if (!isHiredToday(runs, hired.mercenary->playerId, roleId)) {
    const auto pair = runs.hiredToday.emplace_back(make<MercenaryDB>());
    pair->playerId = hired.mercenary->playerId;
    pair->roleId = roleId;
  }
  // A mercenary already in the run is left alone, so its carried state isn't lost.
  if (run && !run->mercenary) *run = {.mercenary = hired.mercenary, .state = nullptr};
}

// Needs a hire with a mercenary in it; null if no fighter can be built.
Ref<CombatRoleDB> mercenaryRole(Visit& visit, const Hire& hired) {
  const GuildMercenaryDB& mercenary = *hired.mercenary;
  const int roleId = mercenary.role->RoleId;
  Ref<CombatRoleDB> role;
  // A player's hero fights as its owner has made it; a townsperson's as its record says.
  if (const auto owner = characterOf(visit.world, mercenary.playerId)) {
    if (auto roles = combatRoles(*owner, std::span(&roleId, 1)); !roles.empty()) role = roles[0];
  }
  // Also reached when a player owner yields no such hero.
  if (!role) role = recordedRole(*mercenary.role);
  if (!role) return nullptr;
  if (hired.state) {
    role->HpRate = hired.state->HpRate;
    role->Mp = hired.state->Mp;
  } else if (mercenary.initMp > 0) {
    role->HpRate = fullHp;
    role->Mp = mercenary.initMp;
  }
  return role;
}

void carryMercenary(RunHire& run, const Fight& fight) {
  if (!fight.mercenary || run.mercenary != fight.mercenary) return;
  const int roleId = fight.mercenary->role->RoleId;
  const auto& values = fight.reportedHeroes;
  // Values come in threes: hero, health, mana. With seven values, `i` takes 0 and 3, and the odd
  // last one is ignored.
  for (std::size_t i = 0; i + 3 <= values.size(); i += 3) {
    if (values[i] != roleId) continue;
    // A new record, since a `Hire` may still share the old one.
    const auto state = make<RoleDyncDB>();
    state->RoleId = roleId;
    state->HpRate = std::clamp(values[i + 1], 0, fullHp);
    state->Mp = std::clamp(values[i + 2], 0, sim::fullMp);
    run.state = state;
    return;
  }
}

void serveMercenaries(Visit& visit) {
  visit.on<request::RequestCombatMercenaryList>(offered);
}

}  // namespace pelor::sandbox
