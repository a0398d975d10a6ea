/*
 * Turns the requests of loading groups into shared, parsed objects. A path is converted to its
 * storage path, which keys both maps: a request is answered from `cache_`, or joins or opens a
 * load in `loading_`. When the data is there it is parsed, the load moves from `loading_` to
 * `cache_`, and each waiting request gets its instance. Callbacks can run in the middle of these
 * steps and ask for more, so the maps are brought up to date before anyone is told. A type must be
 * registered before it is requested.
 */
#include "assets/res/ResManager.h"

#include <algorithm>
#include <utility>

#include "assets/res/ResLoadingGroup.h"
#include "engine/base/Trace.h"
#include "engine/render/TextureTally.h"
#include "engine/runtime/Clock.h"

namespace pelor {
namespace {

// Holds end only at a sweep, so an object last requested at 0 s is let go between 15 and 20 s.
constexpr std::int64_t kSweepIntervalMillis = 5000;
constexpr std::int64_t kHoldMillis = 15000;
constexpr std::int64_t kCollectHoldMillis = 1000;

bool holdsTextures(ResType type) {
  return type == RES_IMAGE || type == RES_ATF_TEXTURE || type == RES_ANIM_PACK;
}

/// Such paths come from an empty or unset cell of a sheet.
bool isRefused(const std::string& path) {
  // "null" counts anywhere in the path, so "icon/null_1" is refused as well.
  return path.empty() || path == "0" || path.find("null") != std::string::npos;
}

}  // namespace

// If the object is gone, `ref` ends up empty, which `takeFromCache` takes for a miss.
void ResManager::ResCacheItem::updateLastUsedTime() {
  lastRequestTime = millisSinceStart();
  ref = weakRef.lock();
}

ResManager::ResManager(Ref<IResStorageProvider> storage) : storage_(std::move(storage)) {}

ResManager::~ResManager() = default;

void ResManager::registerType(ResType type, const ResTypeRegister& registration) {
  types_.insert_or_assign(type, registration);
}

std::optional<std::string> ResManager::convertPath(const std::string& name) const {
  return storage_->convertPath(name, RAW_RES_TYPE_RAW);
}

void ResManager::reportBroken(ResType type, const std::string& name) {
  // Converted with the type's raw type, just as in `request`, because the cache is keyed by the
  // storage path and not by the name.
  const auto storagePath = storage_->convertPath(name, registration(type).rawType);
  if (!storagePath || storagePath->empty()) return;
  cache_.erase(*storagePath);
  storage_->reportBrokenData(*storagePath);
}

void ResManager::startGroup(const Ref<ResLoadingGroup>& group) {
  // The size and the disposal are checked anew on each pass: a cached item runs its callback
  // inside `request`, and that may dispose the group or this manager.
  for (std::size_t index = 0; index < group->items().size() && !isDisposed(); ++index) {
    request({group, index});
  }
}

void ResManager::collectGarbage() {
  sweep(kCollectHoldMillis);
}

void ResManager::keepTexturesWithin(std::size_t bytes) {
  keepsBudget_ = true;
  TextureTally::setBudget(bytes, {this, &ResManager::letGoOfTextures});
}

void ResManager::onDispose() {
  // Takes back the callback into this manager, but leaves the tally alone if this manager never
  // set a budget.
  if (std::exchange(keepsBudget_, false)) TextureTally::setBudget(0, {});
  sweepTimer_.stop();
  // An answer that comes in after this finds no load, and `onData` drops it.
  loading_.clear();
  cache_.clear();
  Object::onDispose();
}

const ResTypeRegister& ResManager::registration(ResType type) const {
  const auto found = types_.find(type);
  if (found == types_.end()) throw Error("Resource type {} is not registered", int{type});
  return found->second;
}

void ResManager::request(const Request& request) {
  const ResGroupItem& item = request.group->items()[request.index];
  if (isRefused(item.path)) throw Error("加载文件路径错误");
  const ResTypeRegister& type = registration(item.type);
  const auto storagePath = storage_->convertPath(item.path, type.rawType);
  if (!storagePath || storagePath->empty()) {
    traceFault("There is no resource \"{}\"", item.path);
    // Only this item fails and the group goes on, whereas a refused path throws and ends
    // `startGroup`.
    return request.group->notifyItemFailed(request.index);
  }
  if (const auto cached = takeFromCache(*storagePath)) {
    request.group->notifyItemComplete(request.index, type.createInstance(cached));
    return;
  }

  // Of two requests for one path, the first opens the load and asks the storage, and the second
  // only joins the list. The request is entered before the storage is asked, so that an answer
  // given within that call finds it.
  const auto [load, isNew] = loading_.try_emplace(*storagePath, ResLoadingContext{item.type, {}});
  load->second.groupItems.push_back(request);
  if (isNew) storage_->asyncGetResData(*storagePath, {this, &ResManager::onData}, type.rawType);
}

Ref<Object> ResManager::takeFromCache(const std::string& storagePath) {
  const auto found = cache_.find(storagePath);
  if (found == cache_.end()) return nullptr;
  found->second.updateLastUsedTime();
  Ref<Object> object = found->second.ref;
  // The object died after a sweep let go of it; without its entry, the path is loaded again.
  if (!object) cache_.erase(found);
  return object;
}

void ResManager::onData(const ResData& data) {
  const auto load = loading_.find(data.storageName);
  if (load == loading_.end()) return;
  if (!data.data) {
    trace("The storage has no data for \"{}\"", data.storageName);
    return fail(data.storageName);
  }
  // The path is copied into the callback because a parser may call it after `data` is gone.
  const ParseCallback done{
      this, [this, path = data.storageName](const Ref<Object>& object) { onParsed(path, object); }};
  // Looked up before parsing starts, since `done` may remove the load and invalidate the iterator.
  const auto parser = registration(load->second.resType).parser;
  if (!guarded("parsing " + data.storageName, [&] { parser(data, *storage_, done); })) {
    onParsed(data.storageName, nullptr);
  }
}

void ResManager::onParsed(const std::string& storagePath, const Ref<Object>& object) {
  if (!object) {
    // A parser that throws after calling `done` also leads here; its load is already settled, so
    // the file is not reported.
    if (!loading_.contains(storagePath)) return;
    // Reported before the requests fail, because their callbacks may ask for the path again at
    // once.
    storage_->reportBrokenData(storagePath);
    return fail(storagePath);
  }
  // Taken out before delivery, so that a callback asking for the same path finds the cached object
  // and can't alter the list being walked.
  const auto load = loading_.extract(storagePath);
  if (load.empty()) return;
  cache_.insert_or_assign(storagePath, ResCacheItem{object, object, millisSinceStart(),
                                                    holdsTextures(load.mapped().resType)});
  if (!sweepTimer_.running()) {
    sweepTimer_.repeat(kSweepIntervalMillis, {this, [this] { sweep(kHoldMillis); }});
  }

  const auto createInstance = registration(load.mapped().resType).createInstance;
  for (const Request& waiting : load.mapped().groupItems) {
    Ref<Object> instance;
    // Each request is guarded on its own, so that one that throws doesn't cost the others their
    // result.
    if (!guarded("delivering " + storagePath, [&] { instance = createInstance(object); })) {
      waiting.group->notifyItemFailed(waiting.index);
      continue;
    }
    guarded("delivering " + storagePath,
            [&] { waiting.group->notifyItemComplete(waiting.index, instance); });
  }
}

// The load is removed first, so a callback that asks for the path again opens a new load.
void ResManager::fail(const std::string& storagePath) {
  const auto load = loading_.extract(storagePath);
  if (load.empty()) return;
  for (const Request& waiting : load.mapped().groupItems) {
    guarded("failing " + storagePath, [&] { waiting.group->notifyItemFailed(waiting.index); });
  }
}

void ResManager::sweep(std::int64_t holdMillis) {
  // At 20000 ms with a hold of 15000, the cut-off is 5000: an object last requested at 4999 is let
  // go, one at 5000 stays.
  const std::int64_t cutOff = millisSinceStart() - holdMillis;
  for (auto& [path, item] : cache_) {
    if (item.lastRequestTime < cutOff) item.ref.reset();
  }
  // An object still used elsewhere keeps its entry, so a later request shares it instead of
  // loading a second copy.
  std::erase_if(cache_, [](const auto& entry) { return entry.second.weakRef.expired(); });
}

void ResManager::letGoOfTextures(const std::function<bool()>& fits) {
  std::vector<ResCacheItem*> held;
  for (auto& [path, item] : cache_) {
    if (item.ref && item.holdsTextures) held.push_back(&item);
  }
  // Oldest request first, so the art asked for most recently goes last.
  std::ranges::stable_sort(held, {}, &ResCacheItem::lastRequestTime);
  for (ResCacheItem* item : held) {
    item->ref.reset();
    // Whatever something else still uses stays held as before: letting it go would free nothing.
    if (const Ref<Object> used = item->weakRef.lock()) {
      item->ref = used;
      continue;
    }
    if (fits()) break;
  }
  // Entries are erased only after the loop, because `held` points into the map.
  std::erase_if(cache_, [](const auto& entry) { return entry.second.weakRef.expired(); });
}

}  // namespace pelor
