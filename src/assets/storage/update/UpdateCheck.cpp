/*
 * Fetches the version file, picks the entry for the running application and acts on it. After
 * start, onVersionFile either retries, gives up or passes the entry to apply, which stores
 * resVersion_ for the later steps. Then the player is asked about an application update, or
 * checkResources runs at once; a refusal leads there too. A readable local index ends the check in
 * ready, otherwise a ResStorageUpdater does the work first. On both ways indexAvailable comes
 * before ready.
 */
#include "assets/storage/update/UpdateCheck.h"

#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/provider/Settings.h"
#include "assets/storage/server/LocalFiles.h"
#include "assets/storage/server/PoolDownloader.h"
#include "assets/storage/update/AppstorePackageUpdater.h"
#include "assets/storage/update/AssetsLang.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "assets/storage/update/ResStorageUpdater.h"
#include "assets/storage/update/Retry.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Http.h"

namespace pelor {
namespace {

// 1 MiB, or 1,048,576 bytes.
constexpr std::uint64_t kMaxVersionFileSize = 1 << 20;

}  // namespace

UpdateCheck::UpdateCheck(Options options, Handlers handlers)
    : options_(std::move(options)), handlers_(std::move(handlers)) {}

void UpdateCheck::onDispose() {
  disposeAndReset(resUpdater_);
  disposeAndReset(appUpdater_);
  // Lets go of the screen, the downloader and the install callback. From here on server() must not
  // be called, since it reaches through options_.downloader.
  options_ = {};
  Object::onDispose();
}

const ContentServer& UpdateCheck::server() const {
  return options_.downloader->server();
}

void UpdateCheck::start() {
  options_.ui->updateProgressText(AssetsLang::CheckVersion());
  // Built once and kept, so each retry asks for the same address with the same stamp.
  versionUrl_ = server().getAppSpecCDNUrl(ContentServer::withCacheStamp("version.hex"));
  trace("{}", versionUrl_);
  fetchVersionFile();
}

void UpdateCheck::fetchVersionFile() {
  HttpTransfer::fetch({.url = versionUrl_, .form = {}, .maxBodySize = kMaxVersionFileSize},
                      {this, &UpdateCheck::onVersionFile});
}

void UpdateCheck::onVersionFile(const HttpResponse& response) {
  // A server that answers that it has no such file will not have it on the next try either.
  const bool isAbsent = response.status == 404 || response.status == 410;
  // Only a chosen edition gives up on such an answer. A 404 with a channel calls editionMissing; a
  // 404 without one, or a 503 with one, is tried again after 1000 ms.
  if (!response.ok() && isAbsent && options_.channel) {
    trace("the edition {} has no version file: {}", *options_.channel, response.error);
    return handlers_.editionMissing();
  }
  if (!response.ok()) {
    trace("no version file: {}", response.error);
    options_.ui->updateProgressText(AssetsLang::Substitute(AssetsLang::Error(), ++retryCount_));
    // Nothing limits these tries: retryCount_ only feeds the text on the screen.
    return retryTimer_.start(kUpdateRetryMillis, {this, &UpdateCheck::fetchVersionFile});
  }
  options_.ui->updateProgressText(AssetsLang::ReadVersionInfo());
  const auto version = findVersionInfo(response.text(), getCurrentApplicationVersion());
  if (!version && options_.channel) {
    trace("the edition {} has nothing for version {}", *options_.channel,
          getCurrentApplicationVersion());
    return handlers_.editionMissing();
  }
  // Without a channel there is no edition to fall back from, so the check ends with the message
  // and calls no handler.
  if (!version) {
    return options_.ui->reportErrorInfo(
        fmt::format("The content server has nothing for version {} of the game.",
                    getCurrentApplicationVersion()));
  }
  // Must come before the branch, because both ways can lead to checkResources, which reads
  // resVersion_.
  apply(*version);
  if (version->appStatus == AppStatus::UpdateRequired) {
    options_.ui->confirmAppUpdate(false, {this, &UpdateCheck::onAppUpdateAnswer});
  } else {
    checkResources();
  }
}

void UpdateCheck::apply(const VersionInfo& version) {
  resVersion_ = version.resVer;
  Settings::setServerListUrl(
      server().getCDNUrl(ContentServer::withCacheStamp(version.serverListUrl)));
  // The handler runs when the server list address is already set but the review flag is not yet
  // updated.
  handlers_.versionChosen(version);
  // Any status other than these two, such as UpdateRequired, leaves the stored flag as it was.
  if (version.appStatus == AppStatus::StoreReview) Settings::setInReview(true);
  if (version.appStatus == AppStatus::Live) Settings::setInReview(false);
}

void UpdateCheck::onAppUpdateAnswer(bool agreed) {
  // The answer can come after disposal, when options_ is empty and the code below would reach
  // through missing objects.
  if (isDisposed()) return;
  if (!agreed) return checkResources();

  // A named package is fetched and handed to the install callback; without a name the update goes
  // by way of the store.
  if (options_.packageName) {
    appUpdater_ = make<AppUpdater>(options_.ui, options_.install);
  } else {
    appUpdater_ = make<AppstorePackageUpdater>(options_.ui);
  }
  if (options_.channel) appUpdater_->channel(*options_.channel);
  appUpdater_->startUpdate(server().getAppSpecCDNUrl(options_.packageName.value_or("")));
}

void UpdateCheck::checkResources() {
  std::string indexPath;
  try {
    // The version comes from the server's file and may be invalid. The error is shown on the
    // screen and the check ends there.
    indexPath = getIndexPath(resVersion_);
  } catch (const Error& error) {
    return options_.ui->reportErrorInfo(error.what());
  }
  if (readLocalIndex(indexPath)) return handlers_.ready();
  resUpdater_ = make<ResStorageUpdater>(options_.downloader, options_.ui);
  resUpdater_->update(resVersion_, handlers_.indexAvailable,
                      {this, &UpdateCheck::onResourcesUpdated});
}

// Hands over the index that is already on the device, if it can be read. A damaged one counts as
// missing, so checkResources has it fetched again.
bool UpdateCheck::readLocalIndex(const std::string& indexPath) {
  const auto file = getFileRef(indexPath);
  if (!fileExists(file)) return false;
  try {
    handlers_.indexAvailable(make<AssetsIndex>(readFile(file)));
    return true;
  } catch (const Error& error) {
    trace("ignoring {}: {}", file.string(), error.what());
    return false;
  }
}

void UpdateCheck::onResourcesUpdated(bool succeeded) {
  // On false, ResStorageUpdater::retry has already put the error on the screen.
  if (succeeded) handlers_.ready();
}

}  // namespace pelor
