/*
 * Keeps the login's values in memory and small records in three stores on the device. Each store
 * holds its record under the same key, which `read` fetches and `update` changes and flushes. The
 * login store carries both the last login and the event marks of each player.
 */
#include "game/services/Setting.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/SharedObject.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"

namespace pelor::Setting {
namespace {

constexpr const char* loginStore = "vq_shared";
constexpr const char* languageStore = "vq_language";
constexpr const char* newPlayerStore = "new_player";
constexpr const char* recordKey = "gameDatas";

Json read(const char* store) {
  return SharedObject(store).data()[recordKey];
}

template <class Change>
void update(const char* store, Change change) {
  // The change works on the stored record in place, so entries that it does not touch survive, and
  // the flush follows once it is complete.
  SharedObject object(store);
  change(object.data().member(recordKey));
  object.flush();
}

std::string playerKey() {
  // Needs a signed-in player: neither the data manager nor the player is tested for null here.
  return Global::dataMgr()->player()->entityId.idString();
}

}  // namespace

void reset() {
  // Clears only memory; the records on the device stay, so the last login can still be read.
  ip = account = noticeTitle = noticeText = "";
  serverId = 0;
}

std::string channelId() {
  return Application::current().descriptor().description;
}

void set_accounts(const LastLogin& login) {
  update(loginStore, [&](Json& record) {
    // Replaces the whole "accounts" entry but leaves "players" beside it alone.
    record.member("accounts") = Json::object(
        {{"account", login.account}, {"is_world", login.is_world}, {"serverId", login.serverId}});
  });
  Global::php()->SetDefaultServer(login.serverId, Global::sdkAdapter()->androidID());
}

std::optional<LastLogin> get_shared() {
  const Json accounts = read(loginStore)["accounts"];
  if (!accounts.isObject()) return std::nullopt;
  // The values follow the member order of `LastLogin`, with `serverId` before `is_world`.
  return LastLogin{accounts["account"].toString(), accounts["serverId"].toInt(),
                   accounts["is_world"].toInt()};
}

int sharedIsWorld() {
  return get_shared().value_or(LastLogin()).is_world;
}

void setActivityNew(const std::string& key) {
  // The mark lies under the player's id, so two players on one device do not share it.
  update(loginStore,
         [&](Json& record) { record.member("players").member(playerKey()).member(key) = 1; });
}

bool getActivityNew(const std::string& key) {
  return read(loginStore)["players"][playerKey()][key].toBool();
}

void setLanguageShared(const Edition& edition) {
  update(languageStore, [&](Json& record) {
    record.member("AreaID") = edition.AreaID;
    record.member("packageName") = edition.packageName;
  });
}

std::optional<Edition> getLanguageShared() {
  const Json record = read(languageStore);
  // `AreaID` alone decides whether an edition is stored; `packageName` is not tested.
  if (!record["AreaID"].toBool()) return std::nullopt;
  return Edition{record["AreaID"].toString(), record["packageName"].toString()};
}

void forgetLanguageShared() {
  update(languageStore, [](Json& record) {
    // Erasing `AreaID` is what makes `getLanguageShared` give nothing again.
    record.erase("AreaID");
    record.erase("packageName");
  });
}

void setNewPlayerShared() {
  update(newPlayerStore, [](Json& record) { record.member("player") = 1; });
}

bool getNewPlayerShared() {
  return read(newPlayerStore)["player"].toBool();
}

}  // namespace pelor::Setting
