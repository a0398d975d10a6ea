#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace pelor::ui::gamble {

class GamebleInfo;

/// One type of the hero gamble (1 silver, 2 gold, 3 VIP) with its options. `make` fills the
/// options once, through `init`, which a kind of gamble of its own overrides; the type is already
/// set by then. Like the options, it answers from the player as the player is at each call.
class GamebleDate : public Object {
 public:
  explicit GamebleDate(int type) : type_(type) {}

  int type() const { return type_; }
  const std::vector<Ref<GamebleInfo>>& infoList() const { return infoList_; }
  /// The first option, which speaks for the type. Throws for a type without options.
  const Ref<GamebleInfo>& infodata() const;

  /// The stem of the type's pictures and clips in the gamble pack. Throws for an unknown type.
  std::string typeicon() const;
  std::string bagicon() const;
  /// The gold gamble is free while either of its draws is.
  bool isFree() const;
  int cdTime() const;
  std::string msgLable() const;
  int eResourceType() const;
  int price() const;
  /// Whether the player has made a paid gold draw.
  bool isFirst() const;

 protected:
  void onCreate() override { init(); }
  /// Fills `infoList_`.
  virtual void init();

  std::vector<Ref<GamebleInfo>> infoList_;

 private:
  int type_;
};

}  // namespace pelor::ui::gamble
