#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"
#include "tests/tour/Tour.h"

namespace pelor {
class CommonScene;
class Player;
class SceneManager;
struct SheetNPCData;
}  // namespace pelor
namespace pelor::ui::hall {
class NPCSceneUnit;
}

namespace pelor::test {

/// The face of a townsperson on the screen: of the parts that its figure draws, the one that stands
/// highest, its quest mark left out; none for a gate, whose sign takes its place.
std::optional<Rect> faceOnScreen(const ui::hall::NPCSceneUnit& npc);

/// Whether the player's own name, standing, gives way to a face: at alpha 0, with the title, where
/// it would lie across the face of a townsperson that its figure leaves in sight.
bool ownNameGivesWayToAFace(const CommonScene& scene);

/// Both cities of the sample world, each with a crowd of other players about. The town's pages
/// stand in HallTour.cpp, the places of the player's own name among the townsfolk's plates in
/// HallNamesTour.cpp, beside their quest marks in HallMarksTour.cpp, and by them after a walk to
/// the ground in HallGroundTapTour.cpp.
class HallTour : public Tour {
 protected:
  /// The town with its overlay, as the game builds it: the names and plates are laid out round
  /// the overlay's buttons, the guide's bubble and one another only where it stands.
  HallTour();
  ~HallTour() override;

  void enterCity(int city);
  /// Every third rides a mount: of its turn in `mounts` when given, else one of levels 2 to 5.
  void answerCityPlayers(int count, const std::vector<int>& mounts = {});
  Ref<SceneManager> director() const;
  /// Enters as `record`, wearing a title, the town as yet unvisited.
  void enterWithATitle(const Ref<Player>& record);
  /// Stands the player's figure where a walk to the townsperson `npc` ends, 15 before its feet,
  /// entering its city first where `city`, the one the figure stands in, is another; returns the
  /// spot.
  Point standAtTheFeetOf(const SheetNPCData& npc, int& city);

  /// How far the player's own name stands over where its figure puts it, over its feet, on the
  /// screen.
  double riseOfTheOwnName() const;

  void standAtEachFigure(int mount, const std::string& shown);
  /// Back in town after the first fight, by the Map of the Realm, as the guide points at the Quest
  /// button: the player's own name, where it is read, stands over its figure's head.
  void guideAtTheQuestButton(const char* name, const std::string& shown);
  /// By and under the townsfolk, with or without a title worn over the name.
  void standBesideAndUnderFigures(int mount, bool titled);
  /// The player comes into the harbour from the market, on foot or riding: the figure stands
  /// beside Hourglass Keeper Wen, not over her, and her plate and Courier Tamsin's are read, clear
  /// of it.
  void arriveInTheHarbour(int mount, const std::string& shown);
  /// The new player, of the given sex, stands on foot in the harbour: the own name is shown within
  /// a plate's height of where its figure puts it, clear of every plate shown.
  void standOnFootInTheHarbour(int sex, Point at);
  /// At the harbour's far left, under the column of buttons by its gate, on foot or riding, with a
  /// title: the name is read clear of the buttons, and the title with it where the two find room.
  void standUnderTheButtonsByTheHarboursGate(int mount);
  /// Taps Quest where the player, of the given sex, enters `city`, riding or not, with a title or
  /// not, and follows the walk to Elder Maren: there the name and the title keep off the quest
  /// marks and the plates.
  void walkWithTheQuestButton(int city, int mount, bool titled, int sex = 0);
  /// Stands by the fountain, on foot or riding, with a title: the name and the title keep off the
  /// quest marks and the plates.
  void standByTheFountain(int mount);
  /// Stands before Festival Crier Wynn, then before Courier Tamsin, on foot or riding, among a
  /// crowd of walkers for some minutes: none that stands still before the player hides its figure.
  /// The player is `name`, of `level`.
  void standBeforeTownsfolkAmongWalkers(int mount, const std::string& name = "Ann", int level = 10);
  /// Taps the ground from Scout Corin at the screen's right edge, and in the harbour left of the
  /// market's gate, on foot or riding: a plate that the player's own figure then hides comes out
  /// from under it.
  void tapTheGroundByPlates(int mount);
  /// Stands on foot where a walk to each townsperson in turn ends, 15 before its feet, as `name`
  /// of `level`, wearing a title: the name and title lie across no face shown, and give way where
  /// no place clears it.
  void standAtTheWalksEnd(const std::string& name, int level, const std::string& shown);
  /// Stands on foot at the town's entry as `name` of `level`, with a title worn or not: the name
  /// is read there, over its figure, across no face shown.
  void standAtTheEntry(const std::string& name, int level, bool titled);
};

}  // namespace pelor::test
