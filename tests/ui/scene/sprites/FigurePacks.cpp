/*
 * Builds tiny animation packs and serves them as a storage provider. add() turns a figure into
 * bytes with figurePack() and keeps them both on disk and in a map. asyncGetResData() posts the
 * delivery to the event loop, or parks it while the path is held, until release() supplies the
 * pack and posts it.
 */
#include "tests/ui/scene/sprites/FigurePacks.h"

#include <algorithm>

#include "assets/storage/provider/SharedBytes.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "tools/content/formats/AtfWriter.h"
#include "tools/content/formats/FleWriter.h"

namespace pelor::test {
namespace {

namespace fle = content::fle;

// Makes one flat file name out of a path, so no subfolders are needed: "role/combat/8" becomes
// "role_combat_8".
std::string fileOf(const std::string& path) {
  std::string name = path;
  std::ranges::replace(name, '/', '_');
  return (Folders::current().storage() / name).string();
}

}  // namespace

// One white texture and one sprite over the whole of it serve every clip and bar picture, all of
// which refer to sprite 0.
Bytes figurePack(const Figure& figure) {
  const content::Pixmap white(4, 4, {255, 255, 255, 255});
  fle::Pack pack{
      .metadata = {.castPoint = figure.castPoint,
                   .chestPoint = figure.chestPoint,
                   .topPoint = figure.topPoint},
      .textures = {content::writeAtf(white, {content::AtfFormat::Dxt1})},
      .sprites = {{0, {0, 0, 4, 4}}},
  };
  if (figure.hasBar) pack.images = {{"_BAR_BG", 0}, {"_HP_BAR", 0}, {"_HP_PROGRESS", 0}};
  for (const FigureClip& clip : figure.clips) {
    const fle::Keyframe picture{0, clip.frames, {{.code = fle::Opcode::AddImage}}};
    pack.animations.push_back(
        {clip.name, {picture}, {}, {.castPoint = clip.castPoint, .damagePoint = clip.damagePoint}});
  }
  return fle::write(pack);
}

void FigureStorage::add(const std::string& path, const Figure& figure) {
  addBytes(path, figurePack(figure));
}

void FigureStorage::addBytes(const std::string& path, Bytes bytes) {
  // Comes first, because the next line moves the bytes away.
  writeFile(fileOf(path), bytes);
  files_.insert_or_assign(path, std::move(bytes));
}

std::optional<std::string> FigureStorage::convertPath(const std::string& name, RawResType) {
  return resExists(name) ? std::optional(name) : std::nullopt;
}

void FigureStorage::asyncGetResData(const std::string& path, DataCallback callback,
                                    RawResType type) {
  requests.push_back(path);
  // Looks the bytes up when it runs, not when it is made, since a held path may have none until
  // release() adds them.
  const auto deliver = [this, path, callback, type] {
    callback({path, type, fileOf(path), make<SharedBytes>(files_.at(path))});
  };
  if (isHeld(path)) {
    waiting_.emplace_back(path, deliver);
  } else {
    EventLoop::current().post({this, deliver});
  }
}

void FigureStorage::release(const std::string& path, const Figure& figure) {
  held_.erase(path);
  add(path, figure);
  // Empties waiting_ before the loop, so that requests for other paths can be put back without
  // disturbing the iteration.
  for (const auto& [waitingPath, deliver] : std::exchange(waiting_, {})) {
    if (waitingPath == path) {
      EventLoop::current().post({this, deliver});
    } else {
      waiting_.emplace_back(waitingPath, deliver);
    }
  }
}

bool FigureStorage::isHeld(const std::string& path) const {
  return held_.contains(path) || std::ranges::any_of(heldPrefixes_, [&](const auto& prefix) {
           return path.starts_with(prefix);
         });
}

bool FigureStorage::resExists(const std::string& name) const {
  // A held path counts as existing even without bytes, so it is asked for and waits instead of
  // being missing.
  return files_.contains(name) || isHeld(name);
}

}  // namespace pelor::test
