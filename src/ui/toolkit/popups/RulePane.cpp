/*
 * Adds a scrolling area to the dialog frame and stacks a heading and a wrapped body in its
 * content. The texts are kept from construction until `onCreate` uses them.
 */
#include "ui/toolkit/popups/RulePane.h"

#include "engine/controls/scroll/ScrollContainer.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double areaX = 40;
constexpr double areaY = 38;
constexpr double textWidth = RulePane::Width - 2 * areaX;
constexpr double headingGap = 8;
constexpr Rgb headingColor = 0xFFDE00;

}  // namespace

// The base is built before the fields, so the title is copied before the texts are moved away.
RulePane::RulePane(RuleTexts texts, double height)
    : DialogFrame(Width, height, texts.title), texts_(std::move(texts)) {}

RulePane::~RulePane() = default;

void RulePane::onCreate() {
  DialogFrame::onCreate();
  // The frame keeps 410 - 366 = 44 of the height, so a pane 500 high gets an area of 456.
  area_ = add<ScrollContainer>(
      {.x = areaX, .y = areaY, .width = textWidth, .height = height() - (Height - AreaHeight)});
  const auto& content = area_->content();
  const auto heading = content->add<GameLabel>({.width = textWidth}, texts_.heading,
                                               LabelStyle{.color = headingColor, .size = 18});
  // The body is placed by the heading's height, which must be measured first.
  heading->validate();
  body_ = content->add<GameLabel>(
      {.y = heading->height() + headingGap, .width = textWidth}, texts_.body,
      LabelStyle{.size = 16, .leading = 5, .html = texts_.html, .wrap = true});
  body_->validate();
}

void RulePane::onDispose() {
  area_ = nullptr;
  body_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor
