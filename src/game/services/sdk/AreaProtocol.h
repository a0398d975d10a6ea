#pragma once

#include <array>

namespace pelor::area {

// The modules of the regional extension, and the order in which they are started.

inline constexpr const char* attribution = "AttributionManager";
inline constexpr const char* playGames = "GooglePlayGameManager";
inline constexpr const char* social = "FaceBookManager";
inline constexpr const char* visitor = "VisitorMananger";
inline constexpr const char* mail = "EmailManager";
inline constexpr const char* analytics = "AnalyticsManager";
inline constexpr const char* secondAnalytics = "SecondAnalyticsManager";

struct InitStep {
  const char* module;
  const char* command;
  /// The status that leads to the next step.
  const char* success;
  /// The settings whose values are the command's arguments.
  std::array<const char*, 2> keys = {};
};

inline constexpr std::array<InitStep, 7> initChain = {{
    {"FirstAdNetworkManager",
     "init",
     "initFirstAdNetworkSucc",
     {"FIRST_AD_APP_ID", "FIRST_AD_SIGNATURE"}},
    {"SecondAdNetworkManager", "init", "initSecondAdNetworkSucc", {"SECOND_AD_ACCOUNT_ID"}},
    {attribution, "init", "initAttributionSucc", {"ATTRIBUTION_DEVELOPER_KEY"}},
    {playGames, "initGooglePlayGame", "initGooglePlayGameSucc"},
    {social, "initFB", "initFBSucc", {"SOCIAL_INIT_PARAMETER"}},
    {visitor, "initVisitor", "InitVisitorSucc"},
    {analytics, "init", "initAnalyticsSucc", {"SDK_ANALYTICS_APP_ID", "SDK_ANALYTICS_CHANNEL"}},
}};

}  // namespace pelor::area
