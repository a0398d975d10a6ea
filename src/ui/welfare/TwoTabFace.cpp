#include "ui/welfare/TwoTabFace.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/welfare/WelfarePage.h"

namespace pelor::ui::welfare {
namespace {

constexpr double backgroundY = 15;
constexpr double plateWidth = 262;
constexpr double plateHeight = 33;
/// The width of the panel's rim, inside which a page is seen: its band starts left of the page and
/// would otherwise hang out of the panel.
constexpr double rim = 9;

}  // namespace

void FaceRequests::redrawShown() const {
  if (const auto face = shown.lock()) face->refreshPage();
}

Ref<WelfarePage> FaceRequests::shownPage() const {
  const auto face = shown.lock();
  if (!face || face->isDisposed()) return nullptr;
  return face->page();
}

TwoTabFace::TwoTabFace(FaceRequests& requests) : GameWindows(Width, Height), requests_(requests) {}

TwoTabFace::~TwoTabFace() = default;

void TwoTabFace::initialize() {
  addChild({.y = backgroundY, .width = Width, .height = Height - backgroundY, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - plateWidth) / 2,
            .width = plateWidth,
            .height = plateHeight,
            .touchable = false},
           Res::getScale9Image("ui/ui", "title_bg"));
  title_ = add<GameLabel>(
      {.x = (Width - plateWidth) / 2, .y = 6, .width = plateWidth}, "",
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  requests_.shown = this;
  labels_ = tabLabels();
  GameWindows::initialize();
  titalTabs()->setPosition(29, PageY);
  // Selects the first tab, which builds its page.
  titalTabs()->setDataProvider(toValues(labels_));
}

void TwoTabFace::changeIndex(int /*oldIndex*/, int nowIndex) {
  if (nowIndex < 0 || nowIndex >= std::ssize(labels_)) return;
  selected_ = nowIndex;
  title_->setText(labels_[nowIndex]);
  disposeAndReset(page_);
  page_ = makePage(nowIndex);
  // Above the panel and the title, below the tabs.
  addChildAt(page_, childIndex(titalTabs()));
  page_->setPosition(0, PageY);
  page_->setClipRect(Rect{rim, 0, Width - 2 * rim, Height - PageY - rim});
}

void TwoTabFace::selectTab(int index) {
  if (titalTabs() && index != selected_) titalTabs()->setSelectedIndex(index);
}

void TwoTabFace::refreshPage() {
  if (page_ && !page_->isDisposed()) page_->refresh();
}

double TwoTabFace::tabsEnd() const {
  const auto& tabs = titalTabs();
  if (!tabs) return 0;
  tabs->validate();
  return tabs->x() + tabs->width();
}

void TwoTabFace::onDispose() {
  // The requests in flight outlive the window: its guards stay busy until they end.
  page_.reset();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::welfare
