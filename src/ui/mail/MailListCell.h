#pragma once

#include "game/records/MailInfo.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Image;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::mail {

/// One mail of the list: its title, sender and arrival, and whether it has been read. A tap goes
/// to the list as its `Triggered`.
class MailListCell : public CellOf<MailInfo> {
 public:
  static constexpr double Width = 640;
  static constexpr double Height = 78;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GameLabel> title_;
  Ref<TitleLabel> sender_;
  Ref<GameLabel> time_;
  Ref<Image> readMark_;
};

}  // namespace pelor::ui::mail
