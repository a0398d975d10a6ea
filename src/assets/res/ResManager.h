#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/res/ResType.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "engine/runtime/Timer.h"

namespace pelor {

class ResLoadingGroup;

/// Receives a parsed object.
using ParseCallback = Callback<void(const Ref<Object>&)>;

/// How the assets of one type are read.
struct ResTypeRegister {
  RawResType rawType;
  /// Calls `done` once, at once or later: with nothing if the data proves broken later, once that
  /// has been traced. Throws for malformed data.
  void (*parser)(const ResData& data, IResStorageProvider& storage, const ParseCallback& done);
  /// What one requester gets of the parsed object.
  Ref<Object> (*createInstance)(const Ref<Object>& parsed);
};

/// The cache between all requests and the back end. Requests for one path share one read and one
/// parse. The result is held until 15 s after its last request, and from then on only for as long
/// as something else uses it.
///
/// A request fails when the back end doesn't know its path or gives up on the file, or when the
/// file doesn't parse. The fault is traced once, the requests that wait for it fail, and the cache
/// forgets the load, so that a later request asks again. Of a file that doesn't parse, the back end
/// is told (`IResStorageProvider::reportBrokenData`).
class ResManager : public Object {
 public:
  explicit ResManager(Ref<IResStorageProvider> storage);
  ~ResManager() override;

  const Ref<IResStorageProvider>& storage() const { return storage_; }
  void registerType(ResType type, const ResTypeRegister& registration);

  std::optional<std::string> convertPath(const std::string& name) const;
  /// What was delivered for `name` as `type` proved broken to the caller, who read more of it than
  /// the parser did: the cache forgets it, and the back end is told, so that the next request reads
  /// it afresh.
  void reportBroken(ResType type, const std::string& name);
  /// Requests the group's items in order. Throws at the first refused path.
  void startGroup(const Ref<ResLoadingGroup>& group);
  /// Whether something asked for is still on its way.
  bool isLoading() const { return !loading_.empty(); }
  /// Sweeps at once, with a holding time of one second.
  void collectGarbage();
  /// Keeps the renderer's live textures within `bytes` where the art that the cache still holds
  /// for the time being is what would pass it: before a texture is made that would, the cache lets
  /// go of the images and packs that nothing else uses, the longest unrequested first, until it
  /// fits. Within the budget, the cache holds as long as ever.
  void keepTexturesWithin(std::size_t bytes);

 protected:
  void onDispose() override;

 private:
  struct Request {
    Ref<ResLoadingGroup> group;
    std::size_t index;
  };
  struct ResLoadingContext {
    ResType resType;
    std::vector<Request> groupItems;
  };
  struct ResCacheItem {
    Ref<Object> ref;
    Weak<Object> weakRef;
    std::int64_t lastRequestTime = 0;
    /// Images and packs, which hold textures.
    bool holdsTextures = false;

    /// Also holds the object strongly again, unless it is gone.
    void updateLastUsedTime();
  };

  const ResTypeRegister& registration(ResType type) const;
  void request(const Request& request);
  Ref<Object> takeFromCache(const std::string& storagePath);
  void onData(const ResData& data);
  void onParsed(const std::string& storagePath, const Ref<Object>& object);
  /// Lets the requests that wait for the path fail.
  void fail(const std::string& storagePath);
  void sweep(std::int64_t holdMillis);
  void letGoOfTextures(const std::function<bool()>& fits);

  Ref<IResStorageProvider> storage_;
  std::map<ResType, ResTypeRegister> types_;
  std::unordered_map<std::string, ResCacheItem> cache_;
  std::unordered_map<std::string, ResLoadingContext> loading_;
  Timer sweepTimer_;
  bool keepsBudget_ = false;
};

}  // namespace pelor
