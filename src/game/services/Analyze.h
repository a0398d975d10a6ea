#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/runtime/Json.h"
#include "game/model/host/Analytics.h"

namespace pelor {

/// The one way to the outside services for install attribution and game analytics, and the keeper
/// of the sales channel: `Global::analyze`. Neither service ever answers.
class Analyze : public Object, public Analytics {
 public:
  /// Takes the name of a report and its fields. On the desktop there is none, and nothing is sent.
  using Service = Callback<void(std::string_view report, const Json& fields)>;

  static constexpr std::string_view CHANNEL_FR = "fr";
  static constexpr std::string_view CHANNEL_RU = "ru";
  static constexpr std::string_view CHANNEL_DE = "de";
  static constexpr std::string_view CHANNEL_EN = "en";

  explicit Analyze(std::string channel, Service attribution = {}, Service analytics = {});

  /// The edition in use.
  std::string channelId;
  /// What `setAccount` reports.
  std::string accountId;

  /// "EUR", "USD", or empty for an unknown channel.
  std::string MoneyType() const;
  /// "and" or "ios".
  static std::string facility();

  void AttributionInit();
  /// A new player's opening fight has ended.
  void EnterScene();
  void onStart();
  void onDeactivate();

  /// Until this has been called, the other reports on the account are dropped.
  void setAccount();
  void setAccountName(const std::string& name);
  void setAccountServer();
  void setAccountLevel(int level) override;

  void onMessionBegin(const std::string& missionId);
  void onMissionCompleted(const std::string& missionId);
  void onMissionFailed(const std::string& missionId, const std::string& cause);

  void customEvent(const std::string& eventId, const Parameters& parameters) override;
  void onReward(int gold, int reason) override;
  void onPurchase(const std::string& item, int count, int gold) override;
  void onUse(const std::string& item, int count) override;
  void OnChargeRequest(const std::string& orderId, const std::string& goodsName, int cents,
                       int gold) override;
  void OnChargeSuccess(const std::string& orderId) override;

 private:
  void attribute(std::string_view report, std::string_view tokenName, Json::Members fields = {});
  void report(std::string_view name, Json::Members fields = {});
  void reportOnAccount(std::string_view name, Json value);

  Service attribution_;
  Service analytics_;
  bool hasAccount_ = false;
};

}  // namespace pelor
