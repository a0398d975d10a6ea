#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/MinesField.h"

// What the mines tell a player, one word at a time, and not while it fights.
namespace pelor::sandbox::mines {
namespace {

/// A client shows one toast at a time, each in place of the last, so that words told together
/// would leave the last alone to be read: the claim's end under the raid's, at an entry after a
/// move of the clock that ended both. Each word of the mines to a client comes this long after
/// the one before, as long as the longest stands.
constexpr std::int64_t wordMillis = 4000;
/// While the player fights, the words of the mines wait: over the fight they could hardly be read,
/// and they have nothing to do with it. The client shows the fight's result 2 s after its end, and
/// a word told before that would go under it; the sandbox looks this often whether the fight is
/// over, and tells them this long after it.
constexpr std::int64_t fightLookMillis = 1000;
constexpr std::int64_t afterFightMillis = 3000;

bool isFighting(const Visit& client) {
  const auto& fight = client.character->fight;
  return fight && fight->client.lock().get() == &client;
}

/// Tells the words kept for the player once its fight on this client is over, and its result up:
/// looks again a while after `from`, or at once when the clock has moved on past that.
void tellAfterTheFight(Visit& client, std::int64_t from) {
  const std::int64_t next = std::max(from + fightLookMillis, client.world.nowMillis());
  client.world.timetable.at(
      next, {&client, [&client, next] {
               if (isFighting(client)) return tellAfterTheFight(client, next);
               client.world.timetable.at(
                   next + afterFightMillis,
                   {&client, [&client] {
                      MineField& field = client.world.mineFields.at(client.serverId);
                      field.afterFight.erase(client.player().entityId.value());
                      tellUntold(client, field);
                    }});
             }});
}

}  // namespace

void say(Visit& client, MineField& field, int prompt, std::vector<std::string> words) {
  const std::uint64_t self = client.player().entityId.value();
  if (isFighting(client) || field.afterFight.contains(self)) {
    field.untold[self].emplace_back(prompt, std::move(words));
    if (field.afterFight.insert(self).second) tellAfterTheFight(client, client.world.nowMillis());
    return;
  }
  const std::int64_t now = client.world.nowMillis();
  std::int64_t& quiet = field.quietFrom[client.player().entityId.value()];
  if (quiet <= now) {
    quiet = now + wordMillis;
    return client.push().GamePrompt(prompt, words);
  }
  const std::int64_t at = quiet;
  quiet += wordMillis;
  // The word waits with those kept for a player away, so that a client that goes before its
  // time leaves it to be told at the next entry; one told meanwhile is not told again.
  field.untold[client.player().entityId.value()].emplace_back(prompt, words);
  client.world.timetable.at(
      at, {&client, [&client, prompt, words = std::move(words)] {
             MineField& field = client.world.mineFields.at(client.serverId);
             const auto kept = field.untold.find(client.player().entityId.value());
             if (kept == field.untold.end()) return;
             auto& waiting = kept->second;
             const auto word = std::ranges::find(
                 waiting, std::tuple<int, std::vector<std::string>>{prompt, words});
             if (word == waiting.end()) return;
             waiting.erase(word);
             if (waiting.empty()) field.untold.erase(kept);
             client.push().GamePrompt(prompt, words);
           }});
}

void holdWordsForTheFightsResult(Visit& client, MineField& field) {
  if (field.afterFight.insert(client.player().entityId.value()).second)
    tellAfterTheFight(client, client.world.nowMillis());
}

void tellPlayer(Visit& visit, MineField& field, EntityId player, int prompt,
                std::vector<std::string> words, int at) {
  if (field.isFollowing) {
    field.found.push_back(
        {.at = at, .player = player, .prompt = prompt, .words = std::move(words)});
    return;
  }
  if (Visit* client = connectedVisitOf(visit, player))
    return say(*client, field, prompt, std::move(words));
  if (characterOf(visit.world, player))
    field.untold[player.value()].emplace_back(prompt, std::move(words));
}

void tellUntold(Visit& visit, MineField& field) {
  if (const auto untold = field.untold.extract(visit.player().entityId.value())) {
    for (const auto& [prompt, words] : untold.mapped()) say(visit, field, prompt, words);
  }
}

}  // namespace pelor::sandbox::mines
