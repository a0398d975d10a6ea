#pragma once

#include <map>

#include "engine/controls/button/TabBar.h"
#include "ui/toolkit/windows/IGameTabBar.h"

namespace pelor {

/// A tab bar whose owner may veto a change, is told of each, and can mark tabs with badges.
class GameTabBar : public TabBar {
 public:
  static constexpr InvalidationFlag INVALIDATION_FLAG_ERRORICON = "errorIcon";

  explicit GameTabBar(const Ref<IGameTabBar>& owner = nullptr) : owner_(owner) {}

  /// Has the owner asked again for the badges. The selected tab never shows one.
  void addErrorIcon() { markInvalid(INVALIDATION_FLAG_ERRORICON); }

  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  Ref<Button> createTab() override;
  void draw() override;

 private:
  void raise(int index);
  void refreshErrorIcons();

  Weak<IGameTabBar> owner_;
  std::map<int, Ref<DisplayObject>> errorIcons_;
};

}  // namespace pelor
