/*
 * Describes one gamble type by the options it creates in init, and answers most questions about
 * the type through the first of them. An unknown type gets no options, so infodata and what relies
 * on it throw.
 */
#include "ui/gamble/GamebleDate.h"

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/gamble/GamebleInfo.h"

namespace pelor::ui::gamble {

void GamebleDate::init() {
  const auto option = [this](int arg) { infoList_.push_back(make<GamebleInfo>(type_, arg)); };
  switch (type_) {
    case 1:
      option(0);
      option(1);
      break;
    case 2:
      // The args run on across the types, and the order counts: the first option speaks for the
      // type.
      option(2);
      option(3);
      break;
    case 3:
      option(4);
      break;
    default:
      break;
  }
}

const Ref<GamebleInfo>& GamebleDate::infodata() const {
  if (infoList_.empty()) throw Error("The hero gamble's type {} has no options", type_);
  return infoList_.front();
}

std::string GamebleDate::typeicon() const {
  switch (type_) {
    case 1:
      return "money";
    case 2:
      // Part of the picture names, so the spelling must match the pack: "glod_title".
      return "glod";
    case 3:
      return "vip";
    default:
      throw Error("The hero gamble has no type {}", type_);
  }
}

std::string GamebleDate::bagicon() const {
  return infodata()->bagicon();
}

bool GamebleDate::isFree() const {
  // Type 2 is free if either option is, though cdTime and msgLable still tell the first option's
  // state.
  if (type_ == 2) {
    for (const auto& info : infoList_) {
      if (info->isFree()) return true;
    }
    return false;
  }
  return infodata()->isFree();
}

int GamebleDate::cdTime() const {
  return infodata()->cdTime();
}

std::string GamebleDate::msgLable() const {
  return infodata()->msgLale();
}

int GamebleDate::eResourceType() const {
  return infodata()->eResourceType();
}

int GamebleDate::price() const {
  return infodata()->price();
}

bool GamebleDate::isFirst() const {
  return Global::dataMgr()->player()->getPlayer_FirstState(
      Player::Player_FirstState_GamblePartner_Gold);
}

}  // namespace pelor::ui::gamble
