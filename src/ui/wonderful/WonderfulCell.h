#pragma once

#include <string>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class GameTimeCtl;
class Image;
}  // namespace pelor

namespace pelor::ui::wonderful {

struct EntryFace;

/// One entry of the timed-event list: its banner, name and countdown, and a corner that says
/// whether it is complete, hot (while it runs) or new. The detail window shows it as its header,
/// not touchable.
class WonderfulCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 650;
  static constexpr double Height = 95;

  /// The key under which the device remembers that the player has seen the entry.
  static std::string getNewkey(const Ref<Object>& entry);

  /// The corner shown, such as "activity/new", or empty.
  const std::string& corner() const { return corner_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<GameTimeCtl>& countdown() const { return countdown_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void drawCorner(const Ref<Object>& entry, const EntryFace& face, bool ended);
  void showCorner(const std::string& picture);
  void onEnd();

  Ref<Image> banner_;
  Ref<Image> cornerImage_;
  std::string corner_;
  Ref<GameLabel> name_;
  Ref<GameTimeCtl> countdown_;
};

}  // namespace pelor::ui::wonderful
