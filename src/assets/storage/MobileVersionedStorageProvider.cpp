/*
 * Brings the content up to date and then serves it. detectUpdate reads the settings, makes the
 * downloader and starts an UpdateCheck, whose handlers fill switchArea_ and assetsIndex_. When the
 * check is done, onReady builds the PoolReader, which takes the requests for data from then on.
 * Lookups by name need only the index.
 */
#include "assets/storage/MobileVersionedStorageProvider.h"

#include "assets/storage/PoolReader.h"
#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/server/LocalFiles.h"
#include "assets/storage/server/PoolDownloader.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "assets/storage/update/UpdateCheck.h"
#include "assets/texture/TextureReloadManager.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"

namespace pelor {

MobileVersionedStorageProvider::~MobileVersionedStorageProvider() {
  // The reader refers to this storage, and may be held by a call that is under way.
  disposeAndReset(reader_);
}

void MobileVersionedStorageProvider::onCreate() {
  reloadManager_ = make<TextureReloadManager>();
}

void MobileVersionedStorageProvider::onDispose() {
  disposeAndReset(check_);
  disposeAndReset(downloader_);
  // Disposed but not reset: a request that comes after closing still finds the reader, which
  // traces it and gives no answer. It is null if the storage closes before it was ready.
  if (reader_) reader_->dispose();
  reloadManager_->dispose();
  ui_.reset();
  // An update that was still under way is never answered.
  ready_.reset();
  IResStorageProvider::onDispose();
}

void MobileVersionedStorageProvider::setPackageInstaller(
    Callback<void(const std::string& path)> install) {
  install_ = std::move(install);
}

void MobileVersionedStorageProvider::detectUpdate(ReadyCallback ready) {
  ready_ = std::move(ready);
  // By now the screen has been given the error, and ready_ stays uncalled.
  if (!readSettings()) return;

  check_ = make<UpdateCheck>(
      UpdateCheck::Options{
          .ui = ui_,
          .downloader = downloader_,
          .channel = languageInfo ? std::optional(languageInfo->AreaID) : std::nullopt,
          .packageName = getConfigValue("UPDATE_PACKAGE"),
          .install = install_},
      UpdateCheck::Handlers{
          .versionChosen = {this,
                            [this](const VersionInfo& info) { switchArea_ = info.switchArea; }},
          .indexAvailable = {this, [this](const Ref<AssetsIndex>& index) { assetsIndex_ = index; }},
          .ready = {this, &MobileVersionedStorageProvider::onReady},
          .editionMissing = {this, [this] { std::exchange(ready_, nullptr)(this, false); }}});
  // Started only once check_ is set, because onReady disposes of the check through that member.
  check_->start();
}

// Reading the file and making the downloader share one handler, so an Error from either ends up on
// the screen. This needs ui_, so setui must come before detectUpdate.
bool MobileVersionedStorageProvider::readSettings() {
  try {
    const auto file = getFileRef("settings.txt");
    if (!fileExists(file)) throw Error("The file settings.txt is missing.");
    settings_ = SettingsFile(readTextFile(file));
    downloader_ = make<PoolDownloader>(ContentServer(settings_, languageInfo));
    return true;
  } catch (const Error& error) {
    ui_->reportErrorInfo(error.what());
    return false;
  }
}

void MobileVersionedStorageProvider::onReady() {
  // Must exist before ready_ is called, since the callee may ask for assets at once. Making it
  // also directs the downloader's finished files to it.
  reader_ = make<PoolReader>(*this, assetsIndex_, downloader_);
  disposeAndReset(check_);
  ui_.reset();
  // The member is emptied before the call, so the callback can't run a second time, even if it
  // calls back into this storage.
  std::exchange(ready_, nullptr)(this, true);
}

std::optional<std::string> MobileVersionedStorageProvider::getConfigValue(
    std::string_view key) const {
  return settings_.value(key);
}

std::optional<std::string> MobileVersionedStorageProvider::convertPath(const std::string& name,
                                                                       RawResType /*rawType*/) {
  if (!assetsIndex_) throw Error("convertPath before assetsIndex init");
  // Assets go by their names here, so a name in the index is its own path.
  if (assetsIndex_->find(name)) return name;
  trace("file not found in index:{}", name);
  return std::nullopt;
}

bool MobileVersionedStorageProvider::resExists(const std::string& name) const {
  if (!assetsIndex_) throw Error("resExists before assetsIndex init");
  return assetsIndex_->find(name) != nullptr;
}

void MobileVersionedStorageProvider::asyncGetResData(const std::string& path, DataCallback callback,
                                                     RawResType rawType) {
  reader_->request(path, std::move(callback), rawType);
}

void MobileVersionedStorageProvider::reportBrokenData(const std::string& path) {
  // A report that comes before there is a reader does nothing.
  if (reader_) reader_->discard(path);
}

void MobileVersionedStorageProvider::registerAutoReloadTexture(
    const Ref<IAutoReloadTexture>& texture) {
  reloadManager_->addTexture(texture);
}

}  // namespace pelor
