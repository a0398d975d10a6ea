#pragma once

#include "engine/controls/scroll/ScrollContainer.h"

namespace pelor::ui::chat {

/// The chat window's lines, newest at the bottom.
class ChatScrollContainer : public ScrollContainer {
 public:
  static constexpr double rowGap = 6;

  int rowCount() const;
  Ref<DisplayObject> rowAt(int index) const;
  void addRow(const Ref<DisplayObject>& row);
  /// Takes the row out without disposing it.
  Ref<DisplayObject> removeRowAt(int index);
  void disposeRows();

  /// The position that shows the last row.
  int maxPosition();
  /// There in 0.2 s.
  void scrollToEnd();

 protected:
  void onCreate() override;
};

}  // namespace pelor::ui::chat
