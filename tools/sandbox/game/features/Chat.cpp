#include <fmt/core.h>

#include "game/records/CityPlayerDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

constexpr int worldChannel = 1;
constexpr int guildChannel = 2;
constexpr int worldChatLevel = 10;
constexpr int notAllowed = -3;
constexpr int notOnline = -1;
constexpr std::size_t longestLine = 500;
constexpr int unknownCode = -1;
constexpr int usedCode = -2;

/// The gift code of the sandbox, and what it gives once to each character.
constexpr const char* giftCode = "BRIGHTWATER";
constexpr int giftSilver = 2000;
constexpr int giftGold = 20;

Ref<CityPlayerDB> townsperson(const Visit& visit, EntityId id) {
  for (const auto& folk : cityPlayers(visit.serverId)) {
    if (folk->Id == id) return folk;
  }
  return nullptr;
}

Ref<CityPlayerDB> townsperson(const Visit& visit, const std::string& name) {
  for (const auto& folk : cityPlayers(visit.serverId)) {
    if (folk->Name == name) return folk;
  }
  return nullptr;
}

/// Every line comes back to its writer, as it would from a real server.
void chat(Visit& visit, const request::Chat& line) {
  const Player& player = visit.player();
  const bool mayWrite = (line.channel == worldChannel && player.Level >= worldChatLevel) ||
                        (line.channel == guildChannel && !player.GuildId.isEmpty());
  if (!mayWrite || line.text.size() > longestLine) return line.reply(notAllowed);
  line.reply(0);
  visit.push().AddChatText(line.channel, player.entityId, player.Name, player.Sex, line.text);
}

/// Only the townsfolk online are about; each answers once for every line.
void privateChat(Visit& visit, const request::PrivateChat& line) {
  const Player& player = visit.player();
  const auto folk = townsperson(visit, line.playerId);
  const bool away = folk && townsfolkAway(folk->Id).value_or(0) > 0;
  if (!folk || away || line.text.size() > longestLine) return line.reply(notOnline);
  line.reply(0);
  const int folkSex = folk->RoleId;
  visit.push().AddPrivateChatText(player.Sex, folkSex, player.entityId, player.Name, folk->Id,
                                  folk->Name, line.text);
  visit.push().AddPrivateChatText(
      folkSex, player.Sex, folk->Id, folk->Name, player.entityId, player.Name,
      fmt::format("Good to hear from you, {}! Find me in the town.", player.Name));
}

void findPlayer(Visit& visit, const request::FindPlayerIdByName& search) {
  if (search.playerName == visit.player().Name) return search.reply(visit.player().entityId);
  const auto folk = townsperson(visit, search.playerName);
  search.reply(folk ? folk->Id : EntityId());
}

void submitCard(Visit& visit, const request::ActivitySubmitCard& card) {
  if (card.card != giftCode) return card.reply(unknownCode, "", std::nullopt);
  if (!visit.character->giftCodes.insert(card.card).second)
    return card.reply(usedCode, "", std::nullopt);
  visit.addMoney(giftSilver);
  visit.addGold(giftGold);
  RecordList<ResourceDB> rewards = {make<ResourceDB>(), make<ResourceDB>()};
  rewards[0]->setValue(1, giftSilver);
  rewards[1]->setValue(2, giftGold);
  card.reply(0, "", rewards);
}

}  // namespace

void serveChat(Visit& visit) {
  visit.on<request::Chat>(chat);
  visit.on<request::PrivateChat>(privateChat);
  visit.on<request::FindPlayerIdByName>(findPlayer);
  visit.on<request::ActivitySubmitCard>(submitCard);
}

void enterChat(Visit& visit, bool firstEntry) {
  const auto rowan = townsperson(visit, std::string("Rowan"));
  const auto isolde = townsperson(visit, std::string("Isolde"));
  const auto oswin = townsperson(visit, std::string("Oswin"));
  auto push = visit.push();
  push.AddChatText(worldChannel, rowan->Id, rowan->Name, rowan->RoleId,
                   "Anyone up for the second chapter? The fen's boss hits hard.");
  push.AddChatText(worldChannel, isolde->Id, isolde->Name, isolde->RoleId,
                   "Wear a shield on your front row, and keep the ultimates for the boss.");
  // A notice of channel 0 would stand in every tab, the private one too: this one is the world's.
  push.GameNoticeText(0, worldChannel,
                      fmt::format("{{player|{}|{}}} has drawn a hero at the gamble!", oswin->Name,
                                  oswin->Id.idString()));
  // Rowan welcomes a newcomer, and greets the veteran as one come back, once: at the character's
  // first entry, not at each start or reconnection after it. A newcomer holds the gate in its first
  // minute, so that fight does not tell the two apart.
  if (!firstEntry) return;
  const bool returns = visit.serverId == World::veteranServer;
  push.AddPrivateChatText(rowan->RoleId, visit.player().Sex, rowan->Id, rowan->Name,
                          visit.player().entityId, visit.player().Name,
                          returns ? "Back in Brightwater, I see! Tap my name to write back."
                                  : "Welcome to Brightwater! Tap my name to write back.");
}

}  // namespace pelor::sandbox
