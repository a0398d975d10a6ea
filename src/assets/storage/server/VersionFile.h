#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelor {

/// Another language edition of the game.
struct SwitchUpdateInfo {
  /// Its two-letter area code, which is also its channel.
  std::string AreaID;
  /// Its application id. Empty when the version file gives none.
  std::string packageName;

  bool operator==(const SwitchUpdateInfo&) const = default;
};

/// The values of `VersionInfo::appStatus` that mean something.
namespace AppStatus {
inline constexpr std::string_view UpdateRequired = "0";
inline constexpr std::string_view Live = "1";
inline constexpr std::string_view StoreReview = "3333333333";
}  // namespace AppStatus

/// What the version file says to one version of the application.
struct VersionInfo {
  std::string appVerStr;
  std::uint32_t appVer = 0;
  /// The name of the assets index to use, unchecked.
  std::string resVer;
  /// Relative to the area root.
  std::string serverListUrl;
  std::int32_t resApplyTime = 0;
  std::string appStatus;
  std::vector<SwitchUpdateInfo> switchArea;
};

/// The first section of a version file that is for `appVersion`. A section that ends before its
/// status does not count.
std::optional<VersionInfo> findVersionInfo(std::string_view file, std::string_view appVersion);

/// The number by which versions are compared: "1.2.3" is 10203. A part that does not begin with a
/// number sets the sum so far to 0.
std::uint32_t VersionStringToSVNRevision(std::string_view version);

}  // namespace pelor
