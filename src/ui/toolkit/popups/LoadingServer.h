#pragma once

#include <memory>

#include "engine/display/Sprite.h"
#include "game/rpc/RpcCall.h"

namespace pelor {

class MovieClip;

/// The cover of a request that the player waits for: a clear layer as large as the screen, which
/// takes every touch (the tabs and the close button of the window beneath too), with the clip
/// "loading" of "ui/mineralloading" turning at its centre on the main juggler.
///
///     LoadingServer::cover(Global::rpc()->RequestCombatScoreRankInfo())
///         .callback(this, &SpanRankLayer::onCombatRanks);
///
/// `cover` pops a new one up, non-modal, and takes it away when the request ends, whichever way:
/// its reply (a refusal too), before the reply runs; its cancellation; or its loss with a
/// connection that closed or timed out. Nothing else removes it, so a screen that wants it gone
/// earlier calls `remove`. Removal disposes it and its clip.
class LoadingServer : public Sprite {
 public:
  LoadingServer();
  ~LoadingServer() override;

  /// Pops a new overlay up over everything.
  static Ref<LoadingServer> show();

  template <class... Ts>
  static RpcCall<Ts...> cover(const RpcCall<Ts...>& call) {
    return call.holdUntilEnd(show()->untilEnd());
  }

  /// Takes it off the stack and disposes it. Nothing if it is gone already.
  void remove();

  const Ref<MovieClip>& clip() const { return clip_; }

 protected:
  void onDispose() override;

 private:
  /// Removes this overlay when the last copy is let go of.
  std::shared_ptr<const void> untilEnd();

  Ref<MovieClip> clip_;
};

}  // namespace pelor
