#pragma once

#include <array>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class Role;
}  // namespace pelor

namespace pelor::ui::talent {

class TalentPracticeProgress;

/// One opened talent: its three properties as rings, and the properties recommended for the
/// hero. A ring's button leads to the strengthening pane in its place; the close button, which
/// shows at once, recomputes the hero and announces `UPDATE_TALENT` with it. The rest comes with
/// the pack, or without it after five seconds.
class TalentPracticePane : public SpritePane {
 public:
  static constexpr double Width = 586;
  static constexpr double Height = 389;

  TalentPracticePane(Ref<Role> role, int talentIndex);
  ~TalentPracticePane() override;

  /// Empty until built.
  const std::array<Ref<TalentPracticeProgress>, 3>& progressList() const { return progressList_; }
  /// The recommended property ids shown, in text order.
  const std::vector<int>& suggested() const { return suggested_; }
  void close();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void build(const Ref<AnimationPack>& amk);
  void buildSuggestion();
  void strengthen(int proIndex);

  Ref<Role> role_;
  int talentIndex_;
  Ref<AnimationPack> amk_;
  std::array<Ref<TalentPracticeProgress>, 3> progressList_;
  std::vector<int> suggested_;
  bool isBuilt_ = false;
};

/// The ids of a hero's `SuggerProp`, joined by "|": entries that are no positive integer are
/// left out.
std::vector<int> suggestedProps(const std::string& text);

}  // namespace pelor::ui::talent
