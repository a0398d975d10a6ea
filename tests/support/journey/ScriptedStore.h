#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/services/native/NativeExtension.h"

namespace pelor::test {

/// A store for journeys, in the place of a phone's purchase extension. It answers the purchase
/// bridge as a store would, by the outcomes that a test queues; a purchase without one succeeds.
/// A successful purchase first calls `onPaid` with the goods, as a store's server would tell the
/// game's, and then reports the completed purchase.
class ScriptedStore : public NativeExtension {
 public:
  /// `Held` keeps the purchase open until `answerHeld`.
  enum class Outcome { Paid, Failed, Held };

  /// Whether the store reports a finished start-up.
  bool startsUp = true;
  std::deque<Outcome> outcomes;
  std::function<void(int goodsId)> onPaid;

  /// What the bridge has asked, in order: "Init", "Pay 3", …
  std::vector<std::string> calls;

  /// The goods whose product sits at that place of the store's list; 0 for none.
  static int goodsOfProduct(int productIndex);

  Json call(std::string_view function, const Json::Array& arguments) override;
  /// Reports the held purchase as completed, without `onPaid`: the test credits it when it likes.
  void answerHeld();
};

}  // namespace pelor::test
