#pragma once

#include <deque>
#include <string>

#include "engine/base/Callback.h"
#include "engine/runtime/Json.h"

namespace pelor {

class NativeExtension;

/// The bridge to the store. Without its extension, every call does nothing. Statuses that arrive in
/// the background wait, in order, for the application's return.
class IAPKit : public Object {
 public:
  using Listener = Callback<void(const std::string& code)>;

  ~IAPKit() override;

  void init(const std::string& serverId, const std::string& account, const std::string& playUrl,
            const std::string& baseKey, const std::string& channelName, Listener callFun);
  /// By the product's place in the store's list.
  void payPro(int proIndex) { call({"Pay", 1, proIndex}); }
  void query() { call({"Query"}); }
  void payOver() { call({"Pay", 2}); }

 private:
  void call(const Json::Array& arguments);
  void onStatus(const std::string& code);
  void deliver();

  Ref<NativeExtension> ext_;
  Listener callFun_;
  std::deque<std::string> cache_;
};

}  // namespace pelor
