#pragma once

#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::ui::login {

/// The portrait that chooses a sex. It is veiled unless selected, and ignores touches while it is.
class CreatSexButton : public GameImageButton {
 public:
  explicit CreatSexButton(int sex) : sex_(sex) {}

  int sex() const { return sex_; }
  void setSelected(bool selected) override;

 protected:
  void onCreate() override;

 private:
  int sex_;
  Ref<DisplayObject> veil_;
};

}  // namespace pelor::ui::login
