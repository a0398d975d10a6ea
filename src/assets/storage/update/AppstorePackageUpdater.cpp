/*
 * Builds a portal link from the application's id, its running version and the channel, and leaves
 * the rest to the screen.
 */
#include "assets/storage/update/AppstorePackageUpdater.h"

#include "assets/storage/server/ContentServer.h"
#include "assets/storage/update/AssetsLang.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "engine/runtime/Url.h"

namespace pelor {

// The channel must be set before this, or the link carries an empty one.
void AppstorePackageUpdater::startUpdate(const std::string& /*url*/) {
  const std::string query = encodeForm({{"id", getCurrentApplicationId()},
                                        {"versionNumber", getCurrentApplicationVersion()},
                                        {"channel", channel_}});
  ui_->forceAppstoreUpdate(AssetsLang::AppstoreUpdateLink() + "/packageupgrade/market.php?" +
                           query);
}

}  // namespace pelor
