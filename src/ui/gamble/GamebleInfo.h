#pragma once

#include <string>

#include "engine/base/Object.h"

namespace pelor::ui::gamble {

/// One option of the hero gamble: a single draw, ten draws or the VIP draw, named by the argument
/// that the server is sent for it (0 silver single, 1 silver ten, 2 gold single, 3 gold ten, 4
/// VIP). It keeps nothing but its type and argument: every answer is worked out when it is asked
/// for, from the player and the promotion as they stand, so a screen that asks every frame sees
/// each push at once.
///
/// An argument that it does not know costs 0 gold, has empty texts and is never free.
class GamebleInfo : public Object {
 public:
  GamebleInfo(int type, int arg) : type_(type), arg_(arg) {}

  /// 1 silver, 2 gold, 3 VIP.
  int type() const { return type_; }
  int arg() const { return arg_; }

  /// The currency: silver for the silver gamble, gold for the others.
  int eResourceType() const;
  /// Whether the player holds the price. If not, and `isMsg`, the player is told.
  bool enougheResource(bool isMsg = false) const;
  bool isFree() const { return overNumber() > 0; }

  virtual std::string buttonLable() const;
  /// The line under the button: the free draws left, the wait for the next, or what it brings.
  virtual std::string msgLale() const;
  /// When the next free draw is ready, in seconds since 1970; -1 for an option with no wait.
  virtual int cdTime() const;
  /// The picture of the type's card in the gamble pack. Throws for an unknown type.
  std::string bagicon() const;
  /// During a promotion, the gold draws cost what it says.
  virtual int price() const;

 protected:
  /// "Free in" and the time left until `cdTime`.
  virtual std::string cdTimerHandler() const;
  /// How many free draws the option has now.
  virtual int overNumber() const;
  /// Whether the gold gamble's promotion runs, both ends excluded.
  bool isGambleProOpen() const;
  /// The server's clock in whole seconds.
  static int nowSecond();

 private:
  int type_;
  int arg_;
};

}  // namespace pelor::ui::gamble
