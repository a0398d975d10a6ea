#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class GameLabel;
class MovieClip;
class TalentProp;
}  // namespace pelor

namespace pelor::ui::talent {

/// One property's name and value on a strip, centred together, the value in its band's colour.
class PropNameLable : public SpritePane {
 public:
  static constexpr double Width = 124;
  static constexpr double Height = 30;

  explicit PropNameLable(Ref<AnimationPack> amk);
  ~PropNameLable() override;

  /// Shows the property; a null one is ignored.
  void setPorp(const Ref<TalentProp>& talent);
  const Ref<GameLabel>& nameLable() const { return nameLable_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void layOut();

  Ref<AnimationPack> amk_;
  Ref<GameLabel> nameLable_;
  Ref<TalentProp> talent_;
  Ref<MovieClip> nameImg_;
};

}  // namespace pelor::ui::talent
