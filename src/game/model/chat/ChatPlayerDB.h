#pragma once

#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "game/data/EntityId.h"

namespace pelor {

/// Someone who takes part in the chat.
class ChatPlayerDB : public Object {
 public:
  static constexpr int unknownSex = -1;

  ChatPlayerDB(EntityId id, std::string name, int sex = unknownSex)
      : playerId(id), name_(std::move(name)), sex_(sex) {}

  /// The name as it is shown, with the number of its server in front.
  std::string name() const;
  void setName(std::string name) { name_ = std::move(name); }
  /// Throws `Error` if none was given, unless this is the signed-in player.
  int sex() const;
  bool isSignedInPlayer() const;

  EntityId playerId;

 private:
  std::string name_;
  int sex_;
};

}  // namespace pelor
