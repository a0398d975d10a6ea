#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

class IconBase;
class IiconBaseData;

/// An icon beside a name and one more line. A long name grows upwards.
class TitleBlock : public Sprite {
 public:
  /// Without an icon of the caller's, it has a plain one that shows no count.
  explicit TitleBlock(const LabelStyle& detailStyle, Ref<IconBase> icon = nullptr);
  ~TitleBlock() override;

  void show(const Ref<IiconBaseData>& record, std::string title, std::string detail);

 protected:
  void onCreate() override;

 private:
  Ref<IconBase> icon_;
  Ref<GameLabel> title_;
  Ref<GameLabel> detail_;
};

}  // namespace pelor
