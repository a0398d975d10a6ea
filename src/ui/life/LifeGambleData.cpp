/*
 * Works out what a gamble costs and wins from two small numbers, the type and the offer. The type
 * decides currency and pictures, the offer number decides price and stones, and the pages read
 * both from here.
 */
#include "ui/life/LifeGambleData.h"

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
namespace {

constexpr int silver = 1;
// Indexed by offer number: 0 and 1 are the silver prices for one and ten stones, 2 and 3 the gold
// ones.
constexpr int prices[] = {20000, 200000, 50, 450};

}  // namespace

// The mask keeps the index within the four prices. Offer 3 costs 450 and, being odd, wins ten
// stones.
LifeGamebleInfo::LifeGamebleInfo(int type_, int arg_)
    : type(type_),
      arg(arg_),
      eResourceType(type_ == silver ? Enums::eResourceType_Money : Enums::eResourceType_Gold),
      price(prices[arg_ & 3]),
      stones(arg_ % 2 == 0 ? 1 : 10) {}

std::string LifeGamebleInfo::buttonLable() const {
  return stones == 1 ? Lang::One_Use() : Lang::Ten_Use();
}

bool LifeGamebleInfo::enougheResource(bool isMsg) const {
  const auto player = Global::dataMgr()->player();
  const bool paysSilver = eResourceType == Enums::eResourceType_Money;
  if ((paysSilver ? player->Money : player->Gold) >= price) return true;
  if (isMsg)
    Global::windowMgr()->showMsg(paysSilver ? Lang::MoneyNotEnough() : Lang::GoldNotEnough());
  return false;
}

LifeGambleDate::LifeGambleDate(int type_) : type(type_) {
  // Gold starts at 2, so its offers are 2 and 3.
  const int firstArg = type == silver ? 0 : 2;
  offers = {make<LifeGamebleInfo>(type, firstArg), make<LifeGamebleInfo>(type, firstArg + 1)};
}

std::string LifeGambleDate::typeicon() const {
  if (type != 1 && type != 2) throw Error("no life gamble of type {}", type);
  // The spelling is part of the picture names, as in "glod_icon_bg", so it must match the pack.
  return type == silver ? "money" : "glod";
}

std::string LifeGambleDate::bagicon() const {
  return typeicon() + "_icon_bg";
}

LifeGambleBoard::Decoys LifeGambleDate::decoys() const {
  return type == silver ? LifeGambleBoard::MoneyDecoys : LifeGambleBoard::GoldDecoys;
}

}  // namespace pelor::ui::life
