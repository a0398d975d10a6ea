#include <algorithm>

#include "game/data/Enums.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

/// Joins the band at the end of the opening fight.
constexpr int openingHero = 104;

/// Won or lost, the opening fight is behind the player, and a hero joins the band.
int endOpening(Visit& visit, const Fight&, int, RecordList<ResourceDB>& rewards) {
  visit.player().setPlayerState(Player::PlayerState_OpeningDramaCombat, true);
  const auto hero = rewards.emplace_back(make<ResourceDB>());
  hero->Type = Enums::eResourceType_PARTNER;
  hero->Arg = openingHero;
  const bool owned = std::ranges::any_of(
      visit.character->roles, [](const auto& role) { return role->RoleId == openingHero; });
  hero->Num = owned ? -1 : 1;
  return 0;
}

}  // namespace

int modeSilver(const Visit& visit) {
  return 500 + 20 * visit.player().Level;
}

int winMode(Visit& visit, const Fight&, int, RecordList<ResourceDB>& rewards) {
  rewards.push_back(ResourceDB::create(Enums::eResourceType_Money, modeSilver(visit)));
  return 0;
}

void serveModes(Visit& visit) {
  visit.on<request::RequestLocalOpeningDramaCombat>([](Visit& v, const auto& asked) {
    Fight& fight = beginFight(v, Enums::SceneType_Drama, 0, {});
    fight.onWin = fight.onLoss = endOpening;
    asked.reply(0);
  });
}

}  // namespace pelor::sandbox
