#pragma once

#include "ui/toolkit/tooltips/ToopTipDisplay.h"

namespace pelor {

/// The card of anything that has a name and a description.
class ItemResIconToop : public ToopTipDisplay {
 public:
  ItemResIconToop(std::string title, std::string description)
      : title_(std::move(title)), description_(std::move(description)) {}

 protected:
  void init() override {
    addLine(title_, {.color = kWhite, .size = TitleSize});
    addParagraph(description_, kWhite);
  }

 private:
  std::string title_;
  std::string description_;
};

}  // namespace pelor
