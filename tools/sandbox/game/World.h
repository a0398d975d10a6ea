#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "game/records/Player.h"
#include "game/records/Role.h"

namespace pelor::sandbox {

/// A player with the heroes.
struct Character : Object {
  Ref<Player> player = make<Player>();
  RecordList<Role> roles;
  /// Whether the main line of quests has begun; its quests are `player->AcceptedQuests`.
  bool questsStarted = false;
};

/// All that the game servers know. It lives in memory, and outlasts connections.
struct World {
  /// Here an account starts from nothing.
  static constexpr int newServer = 1;
  /// Here it finds a character with heroes, currencies and every feature open.
  static constexpr int veteranServer = 2;

  struct Ban {
    std::string reason;
    /// In seconds since 1970; negative for ever.
    int end = -1;
  };

  /// The server's clock.
  std::int64_t nowMillis() const;
  int now() const { return static_cast<int>(nowMillis() / 1000); }

  /// Empty if the account has none on that server yet.
  Ref<Character> find(int serverId, const std::string& account);
  Ref<Character> create(int serverId, const std::string& account, const std::string& name, int sex);
  bool isNameTaken(const std::string& name) const;

  /// How far the server's clock is ahead of this machine's.
  std::int64_t clockOffsetMillis = 0;
  /// Holds for every account.
  std::optional<Ban> ban;
  /// In seconds since 1970; until then players are told to wait.
  int openingTime = 0;

  std::map<std::pair<int, std::string>, Ref<Character>> characters;
};

/// Gives the character every hero, some of every item, and the level and wealth of a long career.
void makeVeteran(Character& character);

}  // namespace pelor::sandbox
