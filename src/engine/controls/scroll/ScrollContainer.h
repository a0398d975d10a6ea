#pragma once

#include "engine/controls/layout/LayoutGroup.h"
#include "engine/controls/scroll/Scroller.h"

namespace pelor {

/// Scrolls display objects of any kind. They go into `content()`:
///
///     auto rules = add<ScrollContainer>({.x = 40, .y = 44, .width = 480, .height = 366});
///     rules->setLayout(VerticalLayout{.gap = 10});
///     rules->content()->add<Label>({.width = 480})->setText(text);
///
/// With a layout it scrolls the way in which that grows; without one, wherever the content reaches.
class ScrollContainer : public Scroller {
 public:
  const Ref<LayoutGroup>& content() const { return content_; }
  void setLayout(const Layout& layout);

 protected:
  void onCreate() override;
  Size measureContent(Size view) override;

 private:
  void onContentResized();
  void remeasureFreeContent();

  Ref<LayoutGroup> content_;
};

}  // namespace pelor
