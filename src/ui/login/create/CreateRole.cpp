/*
 * Runs character creation: the player picks a sex, draws or types a name, and sends both to the
 * server. chooseSex() sets the state the rest works from, starts the figure's animation and draws
 * a name from that sex's list. start() trims and checks the name, the server's result comes to
 * onCreated(), and on success the owner's callback gets the name. Drawing uses the names up, so
 * drawName() asks for more in advance and onNames() adds them.
 */
#include "ui/login/create/CreateRole.h"

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Strings.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/data/common/Random.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/login/create/CreatSexButton.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/style/Cartoon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {
namespace {

constexpr std::size_t longestName = 12;
constexpr int nameSize = 18;
constexpr int widestName = 120;
/// Below this, more names are asked for.
constexpr std::size_t fewNames = 5;
constexpr Size figureArea{220, 280};

/// The theme leaves a subclass alone.
class CreatRoleTextInput : public TextInput {
  void onCreate() override {
    TextInput::onCreate();
    setBackgroundSkin(Res::getScale9Image("ui/ui", "descrip_pane"));
    setTextFormat({.font = GameFontName, .size = nameSize, .color = AssetsPack::LABEL_LIGHTBROWN});
    setMinSize(30, 30);
    setPadding({.top = 8, .right = 10, .bottom = 5, .left = 10});
    setMaxChars(longestName);
  }
};

/// Empty for a name that may be sent.
std::string objectionTo(const std::string& name) {
  if (name.empty()) return Lang::NameCanNotBeEmpty();
  if (Common::checkName(name)) return Lang::ContainsIllegalCharacters();
  return Common::checkNameLength(name, nameSize, widestName) ? "" : Lang::NameTooLong();
}

}  // namespace

// The sex is the index into names_: 0 for mNames, 1 for fNames.
CreateRole::CreateRole(Names mNames, Names fNames, Callback<void(const std::string&)> created)
    : names_{std::move(mNames), std::move(fNames)}, created_(std::move(created)) {}

CreateRole::~CreateRole() = default;

void CreateRole::onCreate() {
  Sprite::onCreate();
  const Point center = centeredOnScreen(0, 0);
  juggler().add(addChild({.x = center.x, .y = center.y}, Res::getMovieClip("login/main", "bg")));
  pedestal_ = add<Sprite>({.x = 250, .y = center.y + 160});
  // The light is added after the pedestal, so it lies over the figure, and it takes no touches.
  juggler().add(addChild({.x = center.x, .y = center.y, .touchable = false},
                         Res::getMovieClip("login/main", "light")));

  // The figure is replaced with each clip, so taps go to a transparent button of fixed size over
  // its place: 220 wide around x = 250, it starts at 140.
  const auto figureButton = add<SpriteButton>(
      {.x = pedestal_->x() - figureArea.width / 2, .y = pedestal_->y() - figureArea.height});
  figureButton->add<Quad>({.alpha = 0}, figureArea.width, figureArea.height);
  figureButton->on(Event::Triggered, this, [this] { playFigure("Action"); });

  addPanel();
  // Has to follow addPanel(), as it selects among the buttons and writes to the name field made
  // there.
  chooseSex(0);
}

void CreateRole::addPanel() {
  const auto panel = add<Sprite>({.x = 490, .y = centeredOnScreen(0, 340).y});
  panel->addChild(Res::getImage("login/introduce_bg"));
  nameInput_ = panel->add<CreatRoleTextInput>({.x = 28, .y = 194, .width = 168, .height = 40});
  // A letter past the limit is not taken: the player is told, rather than seeing it vanish.
  nameInput_->on(TextInput::Full, this, [] { Global::windowMgr()->showMsg(Lang::NameTooLong()); });

  const auto dice = panel->add<GameImageButton>({.x = 202, .y = 189});
  dice->setUrl("login/9");
  dice->on(Event::Triggered, this, &CreateRole::drawName);

  for (const int sex : {0, 1}) {
    sexButtons_.push_back(panel->add<CreatSexButton>({.x = 28 + sex * 118, .y = 56}, sex));
    sexButtons_.back()->on(Event::Triggered, this, [this, sex] { chooseSex(sex); });
  }
  panel->add<GameButton>({.x = 55, .y = 262, .width = 170}, Lang::StartGame(), GameButton::GLODSKIN)
      ->on(Event::Triggered, this, &CreateRole::start);
}

// A change of sex also draws a new name, which replaces even a typed one, unless the list for that
// sex is empty.
void CreateRole::chooseSex(int sex) {
  roleSex_ = sex;
  for (const auto& button : sexButtons_) button->setSelected(button->sex() == sex);
  playFigure("Action");
  drawName();
}

void CreateRole::playFigure(const char* clipName) {
  figureLoad_.pack(fmt::format("login/role_{}", roleSex_),
                   {this, [this, clipName](const Ref<AnimationPack>& pack) {
                      // The old figure goes only once the new pack is there, so the pedestal does
                      // not stand bare while it loads.
                      pedestal_->disposeChildren();
                      const auto figure = pedestal_->addChild({}, pack->createAnimation(clipName));
                      // Action is followed by Stand, which gets no callback here and so ends the
                      // chain.
                      if (figure->symName() == "Action")
                        figure->setCompleteCB({this, [this] { playFigure("Stand"); }});
                      juggler().add(figure);
                    }});
}

void CreateRole::drawName() {
  Names& names = names_.at(roleSex_);
  // This draw does not count on the reply: with four names left, more are asked for and one of the
  // four is drawn. An empty list leaves the field as it is.
  if (names.size() < fewNames)
    Global::rpc()->ReqestCreateRoleNames(roleSex_).callback(this, &CreateRole::onNames);
  if (names.empty()) return;
  const auto drawn = names.begin() + Common::rand_int(static_cast<int>(names.size()));
  // The name is used before erase(), which invalidates the iterator.
  nameInput_->setText(*drawn);
  names.erase(drawn);
}

void CreateRole::onNames(int sex, const Names& names) {
  // The list follows the sex in the reply and not roleSex_, as the player may have switched since
  // asking. Any number but 0 goes to the second list.
  Names& list = names_[sex == 0 ? 0 : 1];
  list.insert(list.end(), names.begin(), names.end());
}

void CreateRole::start() {
  // No name may hold a blank, and one at either end does not show in the field: a name cut at the
  // limit after a word would be refused for a blank the player cannot see. The field then shows
  // the name as it is sent.
  const std::string name(trim(nameInput_->text()));
  if (name != nameInput_->text()) nameInput_->setText(name);
  // The first objection wins: a name of blanks only has been trimmed to nothing and gets the
  // message for an empty one.
  if (const std::string objection = objectionTo(name); !objection.empty())
    return Global::windowMgr()->showMsg(objection);
  // The callback keeps its own copy of the name, so the one the server accepted is passed on even
  // if the field has changed meanwhile.
  Global::rpc()->CreatPlayer(name, roleSex_).callback(this, [this, name](int result) {
    onCreated(name, result);
  });
}

void CreateRole::onCreated(const std::string& name, int result) {
  // A second tap on start is answered after the first has led into the game.
  if (isDisposed()) return;
  if (result == 0) {
    Res::playSound("sound/create_role");
    return created_(name);
  }
  // A result of 3 looks up the text CreatPlayer_3; if that comes back empty, no toast is shown.
  const std::string refusal = Lang::textByName(fmt::format("CreatPlayer_{}", result));
  if (!refusal.empty()) Global::windowMgr()->showMsg(refusal);
}

}  // namespace pelor::ui::login
