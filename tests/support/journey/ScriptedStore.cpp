/*
 * Plays the purchase extension's side of the bridge: each command is noted in `calls`, and its
 * result goes out through `sendStatus`, while `call` itself returns an empty value.
 */
#include "tests/support/journey/ScriptedStore.h"

#include <array>

#include "engine/base/Trace.h"

namespace pelor::test {
namespace {

/// The goods, by the place of their product in the store's list.
constexpr std::array goodsByProduct = {1, 3, 4, 5, 6, 2, 8, 9, 7};

}  // namespace

int ScriptedStore::goodsOfProduct(int productIndex) {
  // Place 5 gives goods 2; places below 0 or above 8 give 0.
  if (productIndex < 0 || productIndex >= static_cast<int>(goodsByProduct.size())) return 0;
  return goodsByProduct[productIndex];
}

Json ScriptedStore::call(std::string_view function, const Json::Array& arguments) {
  if (function != "IAPFUN" || arguments.empty()) return {};
  const std::string command = arguments[0].toString();
  if (command == "Init") {
    calls.push_back("Init");
    sendStatus(startsUp ? "InitSucc" : "InitFailed");
  } else if (command == "Pay" && arguments.size() > 2 && arguments[1].toInt() == 1) {
    const int goods = goodsOfProduct(arguments[2].toInt());
    calls.push_back("Pay " + std::to_string(goods));
    const Outcome outcome = outcomes.empty() ? Outcome::Paid : outcomes.front();
    // Taken off the queue before `onPaid` runs, so an outcome that the callback queues serves a
    // later purchase.
    if (!outcomes.empty()) outcomes.pop_front();
    if (outcome == Outcome::Held) return {};
    if (outcome == Outcome::Failed) {
      sendStatus("PurchaseFinishedFailed");
    } else {
      if (onPaid) onPaid(goods);
      sendStatus("PurchaseSuccOrder");
    }
  } else {
    // A "Pay" that lacks its arguments lands here too: noted without its goods, and left
    // unanswered.
    calls.push_back(command);
  }
  return {};
}

void ScriptedStore::answerHeld() {
  sendStatus("PurchaseSuccOrder");
}

}  // namespace pelor::test
