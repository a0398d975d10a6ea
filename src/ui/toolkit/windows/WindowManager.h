#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "engine/render/Color.h"
#include "game/data/ReturnChain.h"
#include "game/data/WindowIds.h"

namespace pelor {

class DisplayObject;
class EnterCombatBase;
class ImageMessage;
class MarqueeSprite;
class ResourceDB;

/// A tooltip that decides by itself whether a tap beside it closes it.
class IToopTipIsMove {
 public:
  virtual ~IToopTipIsMove() = default;
  virtual bool isCanRemove() const = 0;
};

struct ConfirmOptions {
  /// Empty labels are "OK" and "Cancel".
  std::string confirmLabel = {};
  std::string cancelLabel = {};
  /// Whether OK closes the dialog. If not, every OK calls back.
  bool confirmColse = true;
};

struct ModalOptions {
  bool isModal = true;
  /// Gives a tooltip the plain overlay, which ignores taps.
  bool isForbidden = false;
  /// Fades the overlay in.
  bool isTweer = true;
};

/// What a fight's result screen shows.
struct CombatOutcome {
  int rs = 0;
  std::vector<Ref<ResourceDB>> rewards = {};
  int levelId = 0;
  int iVal1 = 0;
};

/// How screens open windows, return from them, and show toasts, dialogs, tooltips and notices.
///
/// It places no window itself, but announces `GameEvent::WINDOW_OPEN` (with a `WindowRequest`),
/// `WINDOW_CLOSE`, `WINDOW_POPUP` and `WINDOW_POPUP_REMOVE` to the game's root view. It checks no
/// gate: callers ask `Common::IsActionOpen` first.
class WindowManager : public EventDispatcher, public WindowIds {
 public:
  using ResultScreenFactory = Ref<DisplayObject> (*)(const CombatOutcome&);
  using FormationFactory = Ref<DisplayObject> (*)(const Ref<EnterCombatBase>&);
  using PopUpFactory = Ref<DisplayObject> (*)();

  /// Whether a window is on the stage.
  static inline bool isOen = false;
  /// Set by the application, as the window table's factories are.
  static inline ResultScreenFactory resultScreenFactory = nullptr;
  /// Makes the window in which the player arranges the line-up for a fight. Set likewise.
  static inline FormationFactory formationFactory = nullptr;
  /// Makes the card of the signed-in player, with the personal settings. Set likewise.
  static inline PopUpFactory playerCardFactory = nullptr;

  /// The window that was opened last, and its argument. A screen may overwrite the argument
  /// before a fight, to be reopened with it.
  int currentAction = 0;
  Value currentActionArg;

  /// Replaces the window shown; the VIP window alone pops up over it. An id for which the table
  /// has no window is traced and changes nothing: then the result is false.
  bool open(int id, Value data = {}, ReturnChain lastAction = {});
  /// The same for a player's tap: an id without a window tells the player that it is not open yet.
  bool openOrSayClosed(int id, Value data = {}, ReturnChain lastAction = {});
  void closeWindow();
  /// For a screen or a fight that has gone already: opens the window, or brings back the hall if
  /// the id has none.
  void leaveFor(int id, Value data = {}, ReturnChain lastAction = {});
  /// Opens the chain's first window with the rest as its chain, or else returns to the hall.
  void returnAlong(ReturnChain chain);
  /// After a fight: reopens the window that led to it, or the hall if a quest is to be handed in.
  void lastWindow(int sceneType = 0);
  bool windowIsOpen(int id) const { return isOen && currentAction == id; }
  /// Whether the window with this id is the one shown in the game's frame, whatever pops up over
  /// it.
  static bool windowIsShown(int id);
  /// The window shown in the frame, with its argument, or none.
  std::optional<WindowLink> shownWindow() const;

  // Texts are markup.

  /// A toast, in place of the one shown.
  void showMsg(const std::string& text, Rgb color = kWhite);
  /// The same, centred on `centreX` of the screen rather than on its middle, so that it keeps to a
  /// window's panel; kept within the screen.
  void showMsgAt(double centreX, const std::string& text, Rgb color = kWhite);
  /// What stands on the pop-up stack now, for `showMsgClearOf`.
  using PopUpMark = std::vector<Weak<DisplayObject>>;
  static PopUpMark markPopUps();
  /// A toast that keeps clear of the dialogs raised since `mark`: while one of them is up, it
  /// waits until they have all gone, those raised while it waits too, so that it does not lie over
  /// what they say. At once when none has come up. A later call takes the place of one that waits.
  void showMsgClearOf(const PopUpMark& mark, const std::string& text, Rgb color = kWhite);
  /// The picture of that name in "combat/message/" drifts up from the middle of the screen.
  void showImgMsg(const std::string& name);
  void confirmMsg(const std::string& text, StrongCallback<void(bool)> answer,
                  const ConfirmOptions& options = {});
  /// A dialog with one button. With that disabled, the player cannot dismiss it.
  void confirmPane(const std::string& text, StrongCallback<void()> confirmed = {},
                   const std::string& label = "", bool isEnabled = true);
  /// A box with a red text and an OK button.
  void textMsg(const std::string& text, StrongCallback<void()> confirmed = {});

  /// Queue a notice for the banner of this world, or of all worlds.
  void showMarquee(const std::string& text) { worldNotic(text); }
  void worldNotic(const std::string& text);
  void globalworldNotic(const std::string& text);

  void popUp(const Ref<DisplayObject>& object, const ModalOptions& options = {});
  void removePopUp(const Ref<DisplayObject>& object, bool dispose = false);
  /// Shows the one tooltip, in place of any other. A tap beside it closes it.
  void toopTip(const Ref<DisplayObject>& tooltip, const ModalOptions& options = {});

  void CombatRewards(const CombatOutcome& outcome);
  /// Pops up the line-up window for the fight. Traced and ignored while there is none.
  void popUpFormation(const Ref<EnterCombatBase>& request);
  /// A new card at each call. Traced and ignored while there is none.
  void popUpPlayerCard();

 protected:
  void onDispose() override;

 private:
  void showNotice(Ref<MarqueeSprite>& marquee, double y, const std::string& text);
  Ref<DisplayObject> makeTooltipOverlay();
  void onTooltipOverlayTap();
  void showWaitingMsg();

  Weak<DisplayObject> toast_;
  /// A toast that waits for the dialogs raised since its mark to go.
  struct WaitingMsg {
    std::string text;
    Rgb color;
    PopUpMark mark;
  };
  std::optional<WaitingMsg> waitingMsg_;
  Weak<DisplayObject> tooltip_;
  Ref<ImageMessage> imageMessage_;
  Ref<MarqueeSprite> worldMarquee_;
  Ref<MarqueeSprite> globalMarquee_;
};

}  // namespace pelor
