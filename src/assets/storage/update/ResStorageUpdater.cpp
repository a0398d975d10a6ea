/*
 * Fetches a resource index, downloads the pool files that it lists and the device lacks, then
 * writes the index to storage. Control passes from update through readTemporaryIndex or fetchIndex
 * to downloadMissingFiles, then onDownloadHandled counts the files down and moveIndexIntoPlace
 * ends the run. Each step finds its input in members that the step before it has set. A failed
 * index fetch or final write goes to retry, and both share one counter; a failed pool file is only
 * counted.
 */
#include "assets/storage/update/ResStorageUpdater.h"

#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/server/LocalFiles.h"
#include "assets/storage/server/PoolDownloader.h"
#include "assets/storage/update/AssetsLang.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "assets/storage/update/Retry.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Compression.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/Http.h"

namespace pelor {
namespace {

constexpr int kMaxRetries = 9'999'999;
// 64 MiB, or 67,108,864 bytes, as the limit for the body of an index response.
constexpr std::uint64_t kMaxIndexSize = 64 << 20;

/// Unpacks the picture that the update screen shows from the next start on. The update is good
/// without it.
void refreshSplashImage(const std::filesystem::path& storage, std::uint32_t hash) {
  const auto source = storage / getPoolPath(hash);
  // The picture may be absent because its download was given up, which doesn't stop the update.
  if (!fileExists(source)) return;
  // An Error that left this function would fail the whole background job and send
  // moveIndexIntoPlace into a retry.
  try {
    writeFile(storage / "logo.png", inflateRaw(readFile(source)));
  } catch (const Error& error) {
    trace("splash image not refreshed: {}", error.what());
  }
}

}  // namespace

ResStorageUpdater::ResStorageUpdater(Ref<PoolDownloader> downloader, Ref<IUpdaterUI> ui)
    : downloader_(std::move(downloader)), ui_(std::move(ui)) {}

void ResStorageUpdater::update(const std::string& resVersion, IndexCallback indexAvailable,
                               DoneCallback done) {
  // This comes first because it throws for an invalid version, before the other members have
  // changed.
  indexPath_ = getIndexPath(resVersion);
  resVersion_ = resVersion;
  indexAvailable_ = std::move(indexAvailable);
  done_ = std::move(done);
  // An index left by an earlier run saves the fetch. The callbacks must be stored by now, since
  // downloadMissingFiles calls indexAvailable_ straight away.
  if (readTemporaryIndex()) return downloadMissingFiles();
  ui_->updateProgressText(AssetsLang::DownFill());
  fetchIndex();
}

std::filesystem::path ResStorageUpdater::temporaryIndexFile() const {
  return Folders::current().cache() / "tmp" / indexPath_;
}

bool ResStorageUpdater::readTemporaryIndex() {
  if (!fileExists(temporaryIndexFile())) return false;
  try {
    indexFile_ = readFile(temporaryIndexFile());
    // A damaged file throws here and counts as absent. The bytes then left in indexFile_ do no
    // harm, since onIndexResponse replaces them before they are used.
    index_ = make<AssetsIndex>(indexFile_);
    return true;
  } catch (const Error& error) {
    trace("ignoring {}: {}", temporaryIndexFile().string(), error.what());
    return false;
  }
}

void ResStorageUpdater::fetchIndex() {
  std::string url = downloader_->server().getAppSpecCDNUrl(indexPath_ + ".hex");
  // A different address for each retry keeps a cache that goes by the full URL from repeating an
  // earlier answer. The first try has no suffix; after two failures it is "?retry=2".
  if (retryCount_ > 0) url += fmt::format("?retry={}", retryCount_);
  HttpTransfer::fetch({.url = url, .form = {}, .maxBodySize = kMaxIndexSize},
                      {this, &ResStorageUpdater::onIndexResponse});
}

void ResStorageUpdater::onIndexResponse(HttpResponse response) {
  try {
    if (!response.ok()) throw Error(response.error);
    if (!AssetsIndex::hasDeclaredLength(response.body)) throw Error("wrong length of the index");
    // The index is parsed before the body is moved out on the next line, and reaches the cache
    // folder only once it has parsed. A failed write there also leads to a new fetch.
    index_ = make<AssetsIndex>(response.body);
    indexFile_ = std::move(response.body);
    writeFile(temporaryIndexFile(), indexFile_);
  } catch (const Error& error) {
    return retry(error.what(), {this, &ResStorageUpdater::fetchIndex});
  }
  downloadMissingFiles();
}

void ResStorageUpdater::retry(const std::string& reason, Callback<void()> step) {
  trace("update to {} failed: {}", resVersion_, reason);
  // With a second between tries, the limit of 9,999,999 means over 115 days of waiting, so in
  // practice a step repeats until it succeeds.
  if (retryCount_ == kMaxRetries) {
    ui_->reportErrorInfo(AssetsLang::Error1());
    return done_(false);
  }
  ui_->updateProgressText(AssetsLang::Substitute(AssetsLang::UpdateError(), ++retryCount_));
  retryTimer_.start(kUpdateRetryMillis, std::move(step));
}

void ResStorageUpdater::downloadMissingFiles() {
  indexAvailable_(index_);

  std::vector<AssetsPoolItemInfo*> missing;
  std::uint32_t totalBytes = 0;
  for (auto& [hash, item] : index_->poolItems()) {
    if (fileExists(getPoolItem(hash))) continue;
    // Points into the index, which index_ keeps alive.
    missing.push_back(&item);
    totalBytes += item.size;
  }
  ui_->beginResUpdate(static_cast<std::uint32_t>(missing.size()), totalBytes, nullptr);
  downloader_->setCompleteCallback({this, &ResStorageUpdater::onDownloadHandled});

  if (missing.empty()) return moveIndexIntoPlace();
  // Set in full before the first download starts, because onDownloadHandled counts it down and
  // moves on at zero. Counting up while queueing could reach zero too early.
  downloadsLeft_ = missing.size();
  for (; !missing.empty(); missing.pop_back()) downloader_->downloadFile(*missing.back());
}

void ResStorageUpdater::onDownloadHandled(const AssetsPoolItemInfo& item,
                                          const std::shared_ptr<const Bytes>& data) {
  // No data means that the file was given up. It still counts as handled: with three files missing
  // and one given up, filesDownloaded_ ends at 2, downloadsLeft_ at 0, and the update goes on.
  if (data) {
    bytesDownloaded_ = downloader_->downloadedBytes();
    const std::filesystem::path file = getServerPoolPath(item.hash);
    ui_->showResUpdateProgress(file.filename(), ++filesDownloaded_, bytesDownloaded_);
  }
  if (--downloadsLeft_ > 0) return;
  ui_->showResUpdateProgress("Complete!", filesDownloaded_, bytesDownloaded_);
  moveIndexIntoPlace();
}

void ResStorageUpdater::moveIndexIntoPlace() {
  std::optional<std::uint32_t> splashHash;
  if (const AssetsItemInfo* splash = index_->find("SplashImage")) {
    splashHash = splash->poolItem->hash;
  }
  // The job works on copies, so it reads no member from another thread, and indexFile_ stays whole
  // for a retry.
  runInBackground(
      [storage = Folders::current().storage(), splashHash, version = resVersion_, path = indexPath_,
       index = indexFile_] {
        if (splashHash) refreshSplashImage(storage, *splashHash);
        writeFile(storage / "index/lastAvaliable", asBytes(version));
        // The index goes last, so a failure in a step before it leaves storage without an index
        // that claims this version is complete.
        writeFile(storage / path, index);
      },
      {this,
       [this] {
         // The temporary index goes only after the job has succeeded; until then it is what the
         // next start resumes from.
         deletePathAsync(temporaryIndexFile());
         done_(true);
       }},
      {this, [this](const std::string& reason) {
         // Repeats this step alone: the pool files are not checked again and indexAvailable_ is
         // not called a second time.
         retry(reason, {this, &ResStorageUpdater::moveIndexIntoPlace});
       }});
}

}  // namespace pelor
