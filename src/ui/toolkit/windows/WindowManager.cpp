/*
 * Carries out requests to open and close windows, and shows pop-ups, tooltips, toasts and
 * scrolling notices. Opening or closing a window is announced as an event, with the id and
 * argument remembered so that the window can be opened again; one id is built here and shown as a
 * pop-up instead. Dialogs, tooltips and toasts share one pop-up stack, whose change event also
 * releases a message that waits for dialogs to go. The tooltip and the toast are held weakly,
 * while the image message and the two notice banners are kept for reuse.
 */
#include "ui/toolkit/windows/WindowManager.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Trace.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/PlayerRules.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/messages/ImageMessage.h"
#include "ui/toolkit/messages/MarqueeSprite.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/TextMsgPane.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowRequest.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor {
namespace {

constexpr const char* dialogSound = "sound/ui/tip";
/// The notices scroll over the town alone (the game's root hides them under windows), under the
/// labels of the town's row of buttons, which ends 120 units down, and over the plates of its
/// figures: the world's first, the rarer ones of every world under it.
constexpr double worldMarqueeY = 126;
constexpr double globalMarqueeY = 160;
constexpr double tooltipBackdropAlpha = 0.8;

/// Makes an overlay that looks like the plain one, and closes the pop-up when it is tapped.
Callback<Ref<DisplayObject>()> closingOverlayFor(ScaleDisplayObjectAnimatable* popUp) {
  if (!popUp || !popUp->closesOnOverlayTap()) return {};
  return {popUp, [popUp] {
            const auto overlay = make<SpriteButton>();
            overlay->addChild(makeBackdrop());
            overlay->on(Event::Triggered, popUp, [popUp] {
              // A tap while `amIsRun` holds is dropped, and the pop-up stays until a later one.
              if (!popUp->amIsRun()) popUp->remove();
            });
            WayOut::mark(*overlay);
            return overlay;
          }};
}

PopUpOptions stackOptions(const Ref<DisplayObject>& object, const ModalOptions& options) {
  // For an object of another type the cast gives null: the stack then centres it, and it gets no
  // closing overlay from here.
  const auto animated = refCast<ScaleDisplayObjectAnimatable>(object);
  return {.isModal = options.isModal,
          .isCentered = !animated,
          .customOverlayFactory = closingOverlayFor(animated.get()),
          .isForbidden = options.isForbidden,
          .isTweer = options.isTweer};
}

}  // namespace

bool WindowManager::open(int id, Value data, ReturnChain lastAction) {
  const WindowRow* row = WindowTable::find(id);
  if (!row) {
    trace("There is no window {}", id);
    return false;
  }
  // This one lies over the window that is open, so the remembered id and argument must stay those
  // of that window.
  if (id == WINDOW_VIP_LAYER) {
    const Ref<GameWindows> window = row->factory();
    if (!data.isAbsent()) window->setData(std::move(data));
    popUp(window);
    return true;
  }
  currentAction = id;
  // Copied before the argument is moved into the request, and set before the event, so that
  // listeners already find the new window's id and argument here.
  currentActionArg = data;
  dispatch(GameEvent::WINDOW_OPEN, WindowRequest{id, std::move(data), std::move(lastAction)});
  return true;
}

bool WindowManager::openOrSayClosed(int id, Value data, ReturnChain lastAction) {
  // Asked before `open`, so that an unknown id gives the player a message and not just a trace.
  if (WindowTable::find(id)) return open(id, std::move(data), std::move(lastAction));
  showMsg(Lang::ActionNotOpen());
  return false;
}

bool WindowManager::windowIsShown(int id) {
  // Zero stands for no window, so it is not reported as shown even while `shownId` is 0.
  return id != 0 && WindowsPane::shownId() == id;
}

std::optional<WindowLink> WindowManager::shownWindow() const {
  const int shown = WindowsPane::shownId();
  if (shown == 0) return std::nullopt;
  // The remembered argument belongs to the window last asked for; if another one is shown, it gets
  // an empty value instead of a wrong argument.
  return WindowLink{shown, shown == currentAction ? currentActionArg : Value{}};
}

void WindowManager::closeWindow() {
  dispatch(GameEvent::WINDOW_CLOSE);
}

void WindowManager::leaveFor(int id, Value data, ReturnChain lastAction) {
  // An unknown id opens nothing, and then the present window is closed all the same.
  if (!open(id, std::move(data), std::move(lastAction))) closeWindow();
}

void WindowManager::returnAlong(ReturnChain chain) {
  // Opens the first link and hands on the rest: a chain of 5, 3, 8 opens 5 with the chain 3, 8, so
  // that closing 5 leads to 3. An empty chain, or a first id without a row, closes the window.
  if (chain.empty() ||
      !open(chain.front().id, chain.front().data, {chain.begin() + 1, chain.end()})) {
    closeWindow();
  }
}

void WindowManager::lastWindow(int sceneType) {
  if (sceneType == Enums::SceneType_Dungeon && Common::isComleteQuest()) return closeWindow();
  // One link only, so the window comes back with its argument but without a chain;
  // `GameWindows::keepWayBackOverFights` stores the chain in that argument for this reason.
  returnAlong({{currentAction, currentActionArg}});
}

void WindowManager::showMsg(const std::string& text, Rgb color) {
  showMsgAt(designArea().width / 2, text, color);
}

void WindowManager::showMsgAt(double centreX, const std::string& text, Rgb color) {
  const auto last = toast_.lock();
  // Has to be read before the old toast is removed, as the removal would change the answer.
  const bool shown = last && last->isOnStage() && last->alpha() > 0;
  PopUpManager::removePopUp(last);
  const auto toast = make<TextPopupPane>(text, color);
  toast->centreAt(centreX);
  if (shown) toast->takeOver();
  toast_ = toast;
  PopUpManager::addPopUp(toast, {.isModal = false, .isCentered = false});
}

WindowManager::PopUpMark WindowManager::markPopUps() {
  PopUpMark mark;
  // Weak references, so that a mark held for long does not keep closed pop-ups alive.
  for (const auto& popUp : PopUpManager::popUps()) mark.emplace_back(popUp);
  return mark;
}

namespace {

/// Whether a dialog that was not on the stack at `mark` stands now.
bool raisedSince(const WindowManager::PopUpMark& mark) {
  return std::ranges::any_of(PopUpManager::popUps(), [&](const Ref<DisplayObject>& popUp) {
    // With A on the stack at the mark, and A and B now, only B is new. A marked pop-up that has
    // died locks to null and matches none.
    const bool old =
        std::ranges::any_of(mark, [&](const auto& marked) { return marked.lock() == popUp; });
    // Only modal ones hold a message back, so a toast on the same stack does not.
    return !old && PopUpManager::isModal(*popUp);
  });
}

}  // namespace

void WindowManager::showMsgClearOf(const PopUpMark& mark, const std::string& text, Rgb color) {
  const Ref<Sprite> layer = Global::propUpSp();
  if (!layer || !raisedSince(mark)) {
    // A message still waiting is dropped in favour of this newer one.
    waitingMsg_.reset();
    return showMsg(text, color);
  }
  // Those that come up while it waits hold it back as well: a dialog that follows the rewards, as a
  // level reached, stands where the toast would.
  layer->off(PopUpManager::Changed, this, &WindowManager::showWaitingMsg);
  // The listener was taken off just before, so that a second waiting message does not register it
  // twice.
  layer->on(PopUpManager::Changed, this, &WindowManager::showWaitingMsg);
  // There is room for one message: a later one replaces it, along with its mark.
  waitingMsg_ = WaitingMsg{text, color, mark};
}

void WindowManager::showWaitingMsg() {
  // Runs at each change of the stack, and returns early until no modal pop-up raised since the
  // mark is left.
  if (!waitingMsg_ || raisedSince(waitingMsg_->mark)) return;
  // The message is taken out and the listener removed before the toast is shown, because the toast
  // goes onto the same stack and its arrival could call this again.
  const WaitingMsg msg = std::move(*waitingMsg_);
  waitingMsg_.reset();
  if (const Ref<Sprite> layer = Global::propUpSp()) {
    layer->off(PopUpManager::Changed, this, &WindowManager::showWaitingMsg);
  }
  showMsg(msg.text, msg.color);
}

void WindowManager::showImgMsg(const std::string& name) {
  // Whoever clears the pop-ups disposes a message that is showing.
  if (!imageMessage_ || imageMessage_->isDisposed()) imageMessage_ = make<ImageMessage>();
  imageMessage_->show(name);
}

void WindowManager::confirmMsg(const std::string& text, StrongCallback<void(bool)> answer,
                               const ConfirmOptions& options) {
  const auto dialog =
      make<ConfirmPopupPane>(text, std::move(answer), options.confirmLabel, options.cancelLabel);
  dialog->confirmColse = options.confirmColse;
  popUp(dialog);
  Res::playSound(dialogSound);
}

void WindowManager::confirmPane(const std::string& text, StrongCallback<void()> confirmed,
                                const std::string& label, bool isEnabled) {
  popUp(make<ConfirmPane>(text, std::move(confirmed), label, isEnabled));
  Res::playSound(dialogSound);
}

void WindowManager::textMsg(const std::string& text, StrongCallback<void()> confirmed) {
  // Goes straight to the stack: unlike the confirm dialogs, it sends no `WINDOW_POPUP` event and
  // plays no sound here.
  PopUpManager::addPopUp(make<TextMsgPane>(text, std::move(confirmed)));
}

void WindowManager::worldNotic(const std::string& text) {
  showNotice(worldMarquee_, worldMarqueeY, text);
}

void WindowManager::globalworldNotic(const std::string& text) {
  showNotice(globalMarquee_, globalMarqueeY, text);
}

void WindowManager::showNotice(Ref<MarqueeSprite>& marquee, double y, const std::string& text) {
  // A lost connection clears the layer, and the banner with it.
  if (!marquee || marquee->isDisposed()) marquee = make<MarqueeSprite>();
  // A banner still on the layer keeps its place and just takes the further text; one without a
  // parent is put back and centred anew.
  if (!marquee->parent()) {
    Global::noteSp()->addChild({.x = centeredOnScreen(marquee->width(), 0).x, .y = y}, marquee);
  }
  marquee->addMsg(text);
}

void WindowManager::popUp(const Ref<DisplayObject>& object, const ModalOptions& options) {
  // Sent before the pop-up is added, so listeners run while the stack does not hold it yet.
  dispatch(GameEvent::WINDOW_POPUP);
  PopUpManager::addPopUp(object, stackOptions(object, options));
}

void WindowManager::removePopUp(const Ref<DisplayObject>& object, bool dispose) {
  dispatch(GameEvent::WINDOW_POPUP_REMOVE);
  // Forgotten before the removal, so that a tap on the overlay no longer finds it.
  if (tooltip_.lock() == object) tooltip_.reset();
  PopUpManager::removePopUp(object, dispose);
}

void WindowManager::toopTip(const Ref<DisplayObject>& tooltip, const ModalOptions& options) {
  // One tooltip stands at a time. Showing the same object again must skip this, or it would be
  // disposed just before it is added.
  if (const auto shown = tooltip_.lock(); shown != tooltip && PopUpManager::isPopUp(shown))
    removePopUp(shown, true);
  tooltip_ = tooltip;
  PopUpOptions withOverlay = stackOptions(tooltip, options);
  // Overrides the choice of `stackOptions`, so that a tooltip of any type gets an overlay that
  // answers taps.
  withOverlay.customOverlayFactory = {this, &WindowManager::makeTooltipOverlay};
  PopUpManager::addPopUp(tooltip, withOverlay);
  Res::playSound(dialogSound);
}

Ref<DisplayObject> WindowManager::makeTooltipOverlay() {
  const auto overlay = make<SpriteButton>();
  overlay->addChild(makeBackdrop(tooltipBackdropAlpha));
  // The overlay does not capture its tooltip: the tap acts on whichever one `tooltip_` names at
  // that moment.
  overlay->on(Event::Triggered, this, &WindowManager::onTooltipOverlayTap);
  WayOut::mark(*overlay);
  return overlay;
}

void WindowManager::onTooltipOverlayTap() {
  const Ref<DisplayObject> tooltip = tooltip_.lock();
  if (!tooltip) return;
  // Asked first, so a tooltip that is also animated follows `isCanRemove` alone; a refusal leaves
  // it standing.
  if (const auto deciding = refCast<IToopTipIsMove>(tooltip)) {
    if (deciding->isCanRemove()) removePopUp(tooltip, true);
  } else if (const auto animated = refCast<ScaleDisplayObjectAnimatable>(tooltip)) {
    if (!animated->amIsRun()) animated->remove();
  } else {
    removePopUp(tooltip, true);
  }
}

void WindowManager::CombatRewards(const CombatOutcome& outcome) {
  // Without a factory the call ends in a trace, before any event is sent or pop-up added.
  if (!resultScreenFactory) return trace("There is no result screen");
  popUp(resultScreenFactory(outcome), {.isForbidden = true});
}

void WindowManager::popUpFormation(const Ref<EnterCombatBase>& request) {
  if (!formationFactory) return trace("There is no formation window");
  popUp(formationFactory(request));
}

void WindowManager::popUpPlayerCard() {
  if (!playerCardFactory) return trace("There is no player card");
  popUp(playerCardFactory());
}

void WindowManager::onDispose() {
  // Releases the argument and the objects kept for reuse before the base class is disposed; the
  // weakly held tooltip and toast are not touched here.
  currentActionArg = {};
  disposeAndReset(imageMessage_);
  disposeAndReset(worldMarquee_);
  disposeAndReset(globalMarquee_);
  EventDispatcher::onDispose();
}

}  // namespace pelor
