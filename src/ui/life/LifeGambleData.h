#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "ui/toolkit/life/LifeGambleBoard.h"

namespace pelor::ui::life {

/// One offer of the life gamble: the number sent with the gamble, its currency and price, and
/// whether it wins one stone or ten.
class LifeGamebleInfo : public Object {
 public:
  LifeGamebleInfo(int type, int arg);

  int type;
  int arg;
  int eResourceType;
  int price;
  int stones;
  std::string buttonLable() const;

  /// Whether the player's silver or gold reaches the price; below it, with `isMsg`, a toast says
  /// which is short.
  bool enougheResource(bool isMsg) const;
};

/// A type of the life gamble: 1 for silver, 2 for gold, with its two offers.
class LifeGambleDate : public Object {
 public:
  explicit LifeGambleDate(int type);

  int type;
  std::vector<Ref<LifeGamebleInfo>> offers;
  /// "money" or "glod", which names the pack's pictures of the type.
  std::string typeicon() const;
  std::string bagicon() const;
  const Ref<LifeGamebleInfo>& first() const { return offers.front(); }
  LifeGambleBoard::Decoys decoys() const;
};

}  // namespace pelor::ui::life
