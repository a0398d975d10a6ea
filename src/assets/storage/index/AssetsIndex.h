#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Ref.h"

namespace pelor {

class ByteReader;
struct AssetsItemInfo;

/// One pool file: a single asset, or an atlas from which several images are cut.
struct AssetsPoolItemInfo {
  /// Only a name: it is never computed or checked.
  std::uint32_t hash = 0;
  /// In bytes, as downloaded.
  std::uint32_t size = 0;
  /// In index order.
  std::vector<AssetsItemInfo*> items{};
  // The family, which the last of the items decides. Neither means a plain file.
  bool isTextureAtlas = false;
  bool isMp3 = false;

  /// The atlas texture, sound or bytes, for as long as something else holds them.
  Weak<Object> obj{};
  /// It is being read or downloaded for a request.
  bool opening = false;
  /// It is in the download queue.
  bool downloading = false;
  /// Its file on the device proved broken, so the next opening fetches it again.
  bool refetch = false;
};

/// Where an image lies in its atlas.
struct ImageAssetsItemInfo {
  struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
  };

  PixelRect rect;
  /// The image is stored turned by a quarter.
  bool rotated = false;
  /// Where in `rect`, from its top left corner, the image paints: outside it, it is transparent.
  std::optional<PixelRect> painted{};
};

/// One asset.
struct AssetsItemInfo {
  /// The logical path, without an extension.
  std::string name;
  /// Never null.
  AssetsPoolItemInfo* poolItem = nullptr;
  /// Set for an atlas region.
  std::optional<ImageAssetsItemInfo> image{};
  /// What was last delivered for it, for as long as something else holds that.
  Weak<Object> obj{};
};

/// The assets of one resource version, and the pool files that hold them. It owns its records,
/// which stay in place for as long as it lives.
class AssetsIndex : public Object {
 public:
  using PoolTable = std::map<std::uint32_t, AssetsPoolItemInfo>;

  /// Reads an index file, without looking at its length word. Throws `Error` if it ends early, has
  /// an unknown kind of asset, or names a pool file that it does not list.
  explicit AssetsIndex(ByteView file);

  /// Whether the length word of an index file is that of the file.
  static bool hasDeclaredLength(ByteView file);

  /// Null for an unknown name. Of two assets with one name, the later counts.
  AssetsItemInfo* find(std::string_view name) const;
  PoolTable& poolItems() { return poolItems_; }

 private:
  void parsePoolIndex(ByteReader& input);
  void parseAssetsIndex(ByteReader& input);
  AssetsItemInfo readAsset(ByteReader& input);

  PoolTable poolItems_;
  std::deque<AssetsItemInfo> items_;
  std::map<std::string_view, AssetsItemInfo*> itemsByName_;
};

/// Where the device keeps a pool file: "pool/0/0000001a".
std::string getPoolPath(std::uint32_t hash);
/// Where the content server keeps it, below the area root: "zpool/0/0000001a.lz".
std::string getServerPoolPath(std::uint32_t hash);

}  // namespace pelor
