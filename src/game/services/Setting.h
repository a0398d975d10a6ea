#pragma once

#include <optional>
#include <string>

namespace pelor::Setting {

// The values of the current login, and the small records that the client keeps on the device.

/// The player's address, as the passport sees it.
inline std::string ip;
inline int serverId = 0;
inline std::string account;
/// The chosen server's notice; empty without one.
inline std::string noticeTitle;
inline std::string noticeText;

/// Empties the values above, as they are at launch.
void reset();

/// The distribution channel of the application.
std::string channelId();

struct LastLogin {
  std::string account;
  int serverId = 0;
  int is_world = 0;
};
/// Stores the login, and makes its server the device's default at the passport.
void set_accounts(const LastLogin& login);
std::optional<LastLogin> get_shared();
/// The world of the last login; 0 without one.
int sharedIsWorld();

/// Whether the signed-in player has seen a timed event.
void setActivityNew(const std::string& key);
bool getActivityNew(const std::string& key);

/// The edition to start with next time.
struct Edition {
  std::string AreaID;
  std::string packageName;
};
void setLanguageShared(const Edition& edition);
std::optional<Edition> getLanguageShared();
/// Goes back to the build's own edition, for one whose content the server lacks.
void forgetLanguageShared();

/// Whether the enter button was ever pressed on this device.
void setNewPlayerShared();
bool getNewPlayerShared();

}  // namespace pelor::Setting
