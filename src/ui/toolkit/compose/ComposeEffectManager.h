#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"

namespace pelor {

class AnimationPack;
class DisplayObject;
class MovieClip;
class ResLoadingGroup;

/// Plays one clip of the pack "ui/compose_effect" once on each of a few controls, just above each
/// in its parent, and says when the last has finished.
///
/// A request waits for the pack; one made while clips run takes the place of the earlier request's
/// name, targets and callback, and the running clips then end with the new callback. Where there
/// is nothing to play (the pack or the clip is missing, or there are no targets) the callback comes
/// at once, so that what waits on it goes on. Disposing removes the running clips, and no callback
/// comes after it.
class ComposeEffectManager : public Object {
 public:
  static constexpr const char* Pack = "ui/compose_effect";

  ComposeEffectManager();
  ~ComposeEffectManager() override;

  /// `call` gets `key` when the last clip has finished. The targets are held weakly.
  void playFun(std::string key, std::vector<Ref<DisplayObject>> list,
               Callback<void(std::string)> call, double off = 4);

  /// Whether clips of a request run now.
  bool isPlaying() const { return running_ > 0; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onLoaded(const Ref<ResLoadingGroup>& group);
  void play();
  void onClipDone(MovieClip* clip);
  void finish();

  Ref<ResLoadingGroup> group_;
  Ref<AnimationPack> pack_;
  bool loaded_ = false;
  bool requested_ = false;

  std::string key_;
  std::vector<Weak<DisplayObject>> targets_;
  Callback<void(std::string)> call_;
  double off_ = 4;
  std::vector<Ref<MovieClip>> clips_;
  int running_ = 0;
};

}  // namespace pelor
