#include <array>

#include "game/records/Player.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int inviteSilver = 10000;
/// The codes that the players strolling about the town hand out to their friends.
constexpr std::array townsfolkCodes = {12345, 24680, 13579};

bool isKnownCode(const World& world, int code) {
  for (const int folk : townsfolkCodes) {
    if (folk == code) return true;
  }
  for (const auto& [key, character] : world.characters) {
    if (character->player->InviteCode == code) return true;
  }
  return false;
}

/// Once per character, for a code of a townsperson or of another character: the welcome silver,
/// then the mark that a code has been used.
void submitInviteCode(Visit& visit, const request::SubmitInviteCode& submission) {
  Player& player = visit.player();
  const bool isOwn = player.InviteCode == submission.code;
  if (player.getPlayerState(Player::PlayerState_InviteCode) || isOwn ||
      !isKnownCode(visit.world, submission.code))
    return submission.reply(refused);
  visit.addMoney(inviteSilver);
  player.setPlayerState(Player::PlayerState_InviteCode, true);
  visit.push().UpdatePlayerState(Player::PlayerState_InviteCode, 1);
  submission.reply(0);
}

}  // namespace

int inviteCodeFor(std::size_t characterNumber) {
  constexpr int firstCode = 50000;
  return firstCode + static_cast<int>(characterNumber);
}

void serveCodes(Visit& visit) {
  visit.on<request::SubmitInviteCode>(submitInviteCode);
}

}  // namespace pelor::sandbox
