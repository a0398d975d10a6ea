#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::collection {

/// A strip for a header that leads to the newbie book: its picture and three lines for the level,
/// the place and the intro, which stay empty. A tap opens the book.
///
/// No header places it yet: the hall's header keeps no room for it, and the book opens from a
/// townsperson.
class CollectionPane : public SpriteButton {
 public:
  static constexpr double Width = 240;
  static constexpr double Height = 60;

  const Ref<GameLabel>& levelLabel() const { return level_; }
  const Ref<GameLabel>& nameLabel() const { return name_; }
  const Ref<GameLabel>& introLabel() const { return intro_; }

 protected:
  void onCreate() override;

 private:
  void openBook();

  Ref<GameLabel> level_;
  Ref<GameLabel> name_;
  Ref<GameLabel> intro_;
};

}  // namespace pelor::ui::collection
