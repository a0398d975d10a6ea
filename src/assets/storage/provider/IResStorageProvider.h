#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace pelor {

class IAutoReloadTexture;

/// The form in which an asset is asked for, and so the class of the object that is delivered.
enum RawResType {
  RAW_RES_TYPE_NONE = -1,
  RAW_RES_TYPE_Unkown = 0,
  RAW_RES_TYPE_BINARY = 1,   ///< `SharedBytes`
  RAW_RES_TYPE_XML = 2,      ///< Not in use.
  RAW_RES_TYPE_TEXT = 3,     ///< Not in use.
  RAW_RES_TYPE_FLE = 4,      ///< `SharedBytes` of an animation pack
  RAW_RES_TYPE_IMAGE = 5,    ///< `Texture`
  RAW_RES_TYPE_TEXTURE = 6,  ///< `SharedBytes` of an ATF texture
  RAW_RES_TYPE_PEX = 7,      ///< `SharedBytes` of a particle definition
  RAW_RES_TYPE_MP3 = 8,      ///< `SoundData`
  RAW_RES_TYPE_RAW = 100,    ///< Asks for a path only, never for data.
};

/// A back end's answer to one request.
struct ResData {
  /// The path that was asked for.
  std::string storageName;
  RawResType rawType = RAW_RES_TYPE_NONE;
  /// The path of the local file that holds the bytes. Textures are reloaded from it.
  std::string poolUrl;
  /// Empty when the back end has given up on the file, which it has traced as a fault: the cache
  /// then forgets the load, so that a later request asks again.
  Ref<Object> data;
};

/// Where assets come from. A back end knows where the bytes are and in which form to hand them
/// over; parsing and caching are the business of `ResManager`.
class IResStorageProvider : public Object {
 public:
  using DataCallback = Callback<void(const ResData&)>;

  /// The path under which an asset is requested, delivered and cached; nothing if there is no such
  /// asset. The cache reports that as a fault, so the back end need not.
  virtual std::optional<std::string> convertPath(const std::string& name, RawResType rawType) = 0;

  /// Calls back at most once, perhaps before it returns. `path` comes from `convertPath`.
  virtual void asyncGetResData(const std::string& path, DataCallback callback,
                               RawResType rawType) = 0;

  /// What was delivered for `path` doesn't parse. A back end that can fetch the file again lets go
  /// of its copy, so that the next request has a fresh one.
  virtual void reportBrokenData(const std::string& /*path*/) {}

  /// Undertakes to supply the texture's file again after a loss of the GPU context.
  virtual void registerAutoReloadTexture(const Ref<IAutoReloadTexture>& texture) = 0;

  /// Whether the back end has an index, so that `resExists` tells the truth.
  virtual bool supportsIndex() const = 0;
  virtual bool resExists(const std::string& name) const = 0;

  /// Pixels per design unit in all of the back end's ATF textures.
  double textureScale() const;
};

}  // namespace pelor
