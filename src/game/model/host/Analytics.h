#pragma once

#include <map>
#include <string>

namespace pelor {

/// What the model reports to the analytics services: `Global::analytics`.
class Analytics {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual void customEvent(const std::string& eventId, const Parameters& parameters) = 0;
  virtual void setAccountLevel(int level) = 0;

  /// Gold gained, with the server's reason code.
  virtual void onReward(int gold, int reason) = 0;
  /// Gold spent.
  virtual void onPurchase(const std::string& item, int count, int gold) = 0;
  virtual void onUse(const std::string& item, int count) = 0;

  /// A purchase with real money.
  virtual void OnChargeRequest(const std::string& orderId, const std::string& goodsName, int cents,
                               int gold) = 0;
  virtual void OnChargeSuccess(const std::string& orderId) = 0;

 protected:
  ~Analytics() = default;
};

}  // namespace pelor
