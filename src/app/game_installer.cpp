/*
 * Registers a finished town in the container, and then the controllers that run it.
 * InstallBindings is the one way in: scene objects, screens and lists come out of the stored
 * TownScene, while the controllers are named by class and interface. The order of the controllers
 * is part of the behaviour, since they start in that order and close in reverse, and a later one
 * may hand its unfinished work to an earlier one as it closes.
 */
#include "app/game_installer.h"

#include "activities/drivers/school.h"
#include "activities/missions/attention.h"
#include "activities/racing/racing_hall.h"
#include "engine/render/camera_brain.h"
#include "engine/render/light.h"
#include "engine/scene/camera.h"
#include "game/components/joystick.h"
#include "game/controllers/cars_controller.h"
#include "game/controllers/drivers_controller.h"
#include "game/controllers/game_controller.h"
#include "game/controllers/laps_controller.h"
#include "game/controllers/player_state_controller.h"
#include "game/controllers/show_room_queue.h"
#include "game/controllers/views_controller.h"
#include "game/data/camera_ids.h"
#include "game/objects/car_mall.h"
#include "game/objects/car_show_room.h"
#include "game/objects/driver_show_room.h"
#include "game/objects/house.h"
#include "game/objects/player.h"
#include "game/objects/position_points.h"
#include "hud/arrow_view.h"
#include "hud/fail_view.h"
#include "hud/game_ui.h"
#include "hud/info_view.h"
#include "hud/missions_view.h"
#include "hud/settings_view.h"
#include "hud/trail_animation.h"
#include "hud/win_view.h"
#include "progression/collection/collection_controller.h"
#include "progression/collection/collection_view.h"
#include "progression/milestones/driving_milestones_controller.h"
#include "progression/milestones/driving_milestones_view.h"
#include "progression/milestones/running_milestones_controller.h"
#include "progression/milestones/running_milestones_view.h"
#include "progression/rewards/rewards_controller.h"
#include "progression/rewards/rewards_view.h"
#include "progression/shop/shop_view.h"
#include "progression/skills/skills_controller.h"
#include "progression/skills/skills_view.h"
#include "town/ui/view_clear_of_hud.h"

namespace App {
namespace {

// The fold makes one BindInstance call for each argument, from left to right. The parameters are
// lvalue references, so a temporary built in the call doesn't compile.
template <class... T>
void BindInstances(Container& container, T&... instances) {
    (container.BindInstance(instances), ...);
}

}  // namespace

// Controllers go last, so that the objects, views and lists are already bound when the first
// controller is named.
void GameInstaller::InstallBindings(Container& container) const {
    BindObjects(container);
    BindViews(container);
    BindLists(container);
    BindControllers(container);
}

void GameInstaller::BindObjects(Container& container) const {
    // The two cameras each go in with an id that tells them apart, so they stay out of the
    // BindInstances call below.
    container.BindInstance(_town.cameras.main, Game::CameraIds::Main);
    container.BindInstance(_town.cameras.ui, Game::CameraIds::Ui);
    container.BindValue(_town.cameras.virtualCameras);
    BindInstances(container, _town.cameras.brain, _town.cameras.claims, _town.cameras.framing, _town.light,
                  _town.player, _town.joystick, _town.racingHall, _town.carMall, _town.school, _town.home.carPoints,
                  _town.home.driverPoints, _town.home.house);
}

void GameInstaller::BindViews(Container& container) const {
    const Town::HudScreens& hud = _town.hud;
    BindInstances(container, hud.arrowView, hud.infoView, hud.winView, hud.failView, hud.trailAnimation, hud.gameUI,
                  hud.missionsView, hud.settingsView);
    const Town::ProgressionScreens& screens = _town.progression;
    BindInstances(container, screens.drivingMilestonesView, screens.runningMilestonesView, screens.collectionView,
                  screens.rewardsView, screens.shopView, screens.skillsView);
    BindInstances(container, _town.showRooms.cars, _town.showRooms.drivers);
}

// A list that is added to the town needs a line of its own here, since nothing walks the members
// of TownScene.
void GameInstaller::BindLists(Container& container) const {
    container.BindValue(_town.missions);
    container.BindValue(_town.bonusMissions);
    container.BindValue(_town.takeNpcMissions);
    container.BindValue(_town.burstAnimations);
    container.BindValue(_town.cars);
    container.BindValue(_town.drivers);
    container.BindValue(_town.home.garages);
    container.BindValue(_town.waypointCircuits);
    container.BindValue(_town.hud.defaultIcons);
    container.BindValue(_town.collectionObjects);
}

// Static because it reads nothing from the town. In each line the first template argument is the
// class, and the second is the type it is bound under.
void GameInstaller::BindControllers(Container& container) {
    using namespace Game::Controllers;
    using namespace Game::Milestones;
    container.BindSingle<PlayerStateController, IPlayerStateController>();
    // Stands ahead of the queue and the rewards, so it closes after both and can still save the
    // cars that they pass on.
    container.BindSingle<GameController, IGameController>();
    container.BindSingle<LapsController, ILapsController>();
    container.BindSingle<DrivingMilestonesController, IDrivingMilestonesController>();
    container.BindSingle<RunningMilestonesController, IRunningMilestonesController>();
    container.BindSingle<Game::Collection::CollectionController, Game::Collection::ICollectionController>();
    // Closing runs backwards: the rewards hand their cars to this queue, it delivers them, and the game saves them.
    container.BindSingle<ShowRoomQueue, ShowRoomQueue>();
    container.BindSingle<CarsController, ICarsController>();
    container.BindSingle<DriversController, IDriversController>();
    // Has to stay below ShowRoomQueue. Bound above it, the rewards would close after the queue had
    // made its deliveries, and the cars they hand over would come too late.
    container.BindSingle<Game::Rewards::RewardsController, Game::Rewards::IRewardsController>();
    container.BindSingle<ViewsController, IViewsController>();
    container.BindSingle<Game::Skills::SkillsController, Game::Skills::ISkillsController>();
    container.BindSingle<Game::Missions::Attention, Game::Missions::Attention>();
}

}  // namespace App
