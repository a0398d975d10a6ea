/*
 * Serves assets straight from loose files, with the requested type deciding both the file ending
 * and the way of loading. convertPath builds a path relative to the install folder, and
 * asyncGetResData takes that path and picks a loader. Byte files are delivered as they are, images
 * are decoded in the background and become textures, and sounds are handed over as objects made
 * from the file's path. The same path serves as storage name and as pool address in each answer.
 */
#include "assets/storage/plain/SimpleMobileStorageProvider.h"

#include "assets/storage/provider/Settings.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/texture/AutoReloadTexture.h"
#include "assets/texture/PngReader.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/audio/SoundData.h"

namespace pelor {
namespace {

namespace fs = std::filesystem;

// Binary files get no ending here, so their name must bring its own: "data/list.bin" becomes
// "assets/data/list.bin".
const char* endingOf(RawResType rawType) {
  switch (rawType) {
    case RAW_RES_TYPE_FLE:
      return ".fle";
    case RAW_RES_TYPE_IMAGE:
      return ".png";
    case RAW_RES_TYPE_TEXTURE:
      return ".atf";
    case RAW_RES_TYPE_PEX:
      return ".pex";
    case RAW_RES_TYPE_MP3:
      return ".mp3";
    default:
      return "";
  }
}

fs::path fileOf(const std::string& path) {
  return Folders::current().install() / path;
}

/// A picture may also lie under the ending of a texture.
Bitmap readImage(fs::path file) {
  // An Error from reading or decoding "a.png" leads to one more try with "a.atf". If that fails
  // too, the ending is no longer ".png", so the error goes to the caller and the recursion stops.
  try {
    return decodePng(readFile(file), AlphaMode::Premultiplied);
  } catch (const Error&) {
    if (file.extension() != ".png") throw;
    return readImage(file.replace_extension(".atf"));
  }
}

void traceNotFound(const std::string& message) {
  trace("resource not found:{}", message);
}

}  // namespace

SimpleMobileStorageProvider::SimpleMobileStorageProvider() {
  // The setting starts as true, and this back end asks no server that could turn it off.
  Settings::setInReview(false);
}

std::optional<std::string> SimpleMobileStorageProvider::convertPath(const std::string& name,
                                                                    RawResType rawType) {
  return "assets/" + name + endingOf(rawType);
}

void SimpleMobileStorageProvider::asyncGetResData(const std::string& path, DataCallback callback,
                                                  RawResType rawType) {
  switch (rawType) {
    case RAW_RES_TYPE_BINARY:
    case RAW_RES_TYPE_FLE:
    case RAW_RES_TYPE_TEXTURE:
    case RAW_RES_TYPE_PEX:
      return loadBytes(path, std::move(callback), rawType);
    case RAW_RES_TYPE_IMAGE:
      return loadImage(path, std::move(callback));
    case RAW_RES_TYPE_MP3:
      return loadSound(path, callback);
    default:
      return;
  }
}

void SimpleMobileStorageProvider::loadBytes(const std::string& path, DataCallback callback,
                                            RawResType rawType) {
  // Captures copies of the path, the callback and the type, because the answer may run after the
  // caller's path is gone.
  const auto answer = [=](Bytes bytes) {
    callback({path, rawType, path, make<SharedBytes>(std::move(bytes))});
  };
  readFileAsync(fileOf(path), {this, answer}, {this, &traceNotFound});
}

void SimpleMobileStorageProvider::loadImage(const std::string& path, DataCallback callback) {
  const auto answer = [=](const Bitmap& bitmap) {
    callback({path, RAW_RES_TYPE_IMAGE, path, AutoReloadTexture::fromBitmapData(bitmap, path)});
  };
  // The full path is worked out before the task starts. Only reading and decoding are left to the
  // background, while the texture is made in the answer.
  runInBackground<Bitmap>([file = fileOf(path)] { return readImage(file); }, {this, answer},
                          {this, &traceNotFound});
}

void SimpleMobileStorageProvider::loadSound(const std::string& path, const DataCallback& callback) {
  const fs::path file = fileOf(path);
  if (!fileExists(file)) trace("缺少声音文件:{}", file.string());
  // Calls back before returning, so the caller must be ready for the answer within its own
  // request.
  callback({path, RAW_RES_TYPE_MP3, path, make<SoundData>(file)});
}

}  // namespace pelor
