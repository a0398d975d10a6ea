#pragma once

#include "ui/welfare/WelfarePage.h"

namespace pelor {
class Event;
}  // namespace pelor

namespace pelor::ui::welfare {

/// The rewards of the whole server: the number of players who came back, in large digits, asked
/// for whenever the page is built, and a cell for each reward of the event. Claiming one needs no
/// returning player.
class PlayerReturnAllContent : public WelfarePage {
 public:
  explicit PlayerReturnAllContent(const Ref<TwoTabFace>& face);
  ~PlayerReturnAllContent() override;

 protected:
  void onCreate() override;

 private:
  void onReturners(int result, int number);
  void onClaim(Event& event);
};

}  // namespace pelor::ui::welfare
