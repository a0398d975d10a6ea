#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/chat/IPopFileMenu.h"

namespace pelor {

class ChatBase;
class Event;
class InteractiveTextFieldTextRenderer;
class PopFileMenu;
class Scale9Image;

/// One chat line, in the chat window or in the hall's strip. A tap on another player's name opens
/// the chat menu at that point (one menu for all cells, filled anew by each); a tap on an item
/// shows its tooltip.
///
/// With a background the text wraps inside margins, and the cell grows with it; without one the
/// cell is one line as high as its text.
class ChatListCell : public SpriteButton, public IPopFileMenu {
 public:
  explicit ChatListCell(double width = 600, bool isback = true, int size = 16)
      : width_(width), isback_(isback), size_(size) {}

  const Ref<ChatBase>& data() const { return line_; }
  /// An empty line leaves the cell as it was.
  void setData(const Ref<ChatBase>& line);

  int popFileType() const override;
  bool clickTrue() const override { return clickTrue_; }

  /// The chat menu, while one is open.
  static Ref<PopFileMenu> openMenu();

  const Ref<InteractiveTextFieldTextRenderer>& text() const { return text_; }

 protected:
  void onCreate() override;
  void onDispose() override;
  void draw() override;

 private:
  void onTap(Event& event);
  void openPlayerMenu(const std::vector<std::string>& fields, Point at);
  void showItem(const std::vector<std::string>& fields);

  double width_;
  bool isback_;
  int size_;
  Ref<ChatBase> line_;
  Ref<Scale9Image> background_;
  Ref<InteractiveTextFieldTextRenderer> text_;
  bool clickTrue_ = false;
};

}  // namespace pelor
