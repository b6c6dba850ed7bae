#pragma once

#include <vector>

#include "foundation/data/collection_type.h"
#include "foundation/namespaces.h"

// The classes through which game/, hud/, progression/ and activities/ meet. Their headers include this one and not
// each other.

class Joystick;

namespace Engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class CameraBrain;
class Canvas;
class CanvasGroup;
class CharacterController;
class Collider;
class FeedbackPlayer;
class GameObject;
class Image;
class Label;
class Light;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class RigidBody;
class Scene;
class Scheduler;
class Screen;
class ScrollView;
class Slider;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Audio {
class IAudioManager;
}  // namespace Audio

namespace Services::Interfaces {
class IPrefsService;
}  // namespace Services::Interfaces

namespace Common::Managers {
class IKestruneManager;
class ISettingsManager;
}  // namespace Common::Managers

namespace Common::Managers::Interfaces {
class IBalanceManager;
}  // namespace Common::Managers::Interfaces

namespace Quenra {
class AiSkidMarks;
class QuenraAiVehicleController;
class QuenraVehicleController;
class SkidMarks;
class WaypointCircuit;
class WaypointProgressTracker;
}  // namespace Quenra

namespace Game::Controllers {
class ICarsController;
class IDriversController;
class IGameController;
class ILapsController;
class IPlayerStateController;
class IViewsController;
}  // namespace Game::Controllers

namespace Game::Objects {
class Car;
class CarBuyingContainer;
class CarMall;
class CarShowRoom;
class DestinationArrow;
class DestinationPoint;
class DestinationPoints;
class DriverShowRoom;
class HomeCarsPoints;
class HomeDriversPoints;
class House;
class Parking;
class Player;
}  // namespace Game::Objects

namespace Game::Components {
class CarComponents;
}  // namespace Game::Components

namespace Game::UI {
class ActionContainer;
class AnimatedView;
class ArrowView;
class FailView;
class GameUI;
class InfoView;
class MissionsView;
class ObjectButton;
class TrailAnimation;
class UIButton;
class WinView;
}  // namespace Game::UI

namespace Game::Triggers {
class CarEnterTrigger;
}  // namespace Game::Triggers

namespace Game::Settings {
class SettingsView;
}  // namespace Game::Settings

namespace Game::Rewards {
class IRewardsController;
class RewardsView;
}  // namespace Game::Rewards

namespace Game::Skills {
class ISkillsController;
class SkillsView;
}  // namespace Game::Skills

namespace Game::Collection {
class BurstAnimation;
class CollectionMania;
class CollectionObject;
class CollectionView;
class ICollectionController;
}  // namespace Game::Collection

namespace Game::Milestones {
class DrivingMilestonesView;
class RunningMilestonesView;
}  // namespace Game::Milestones

namespace Shop {
class ShopView;
}  // namespace Shop

namespace Game::Missions {
class Attention;
class BonusMission;
class Mission;
class MissionTakeNpcToDestination;
}  // namespace Game::Missions

namespace Game::Racing {
class Race;
class RacingHall;
}  // namespace Game::Racing

namespace Game::Drivers {
class Driver;
class DriverGarage;
class DriverHire;
class School;
}  // namespace Game::Drivers

namespace Game {

using Audio::IAudioManager;
using Common::Managers::IKestruneManager;
using Common::Managers::ISettingsManager;
using Common::Managers::Interfaces::IBalanceManager;
using Services::Interfaces::IPrefsService;

/// A list of scene objects that the scene's installer binds. Its entries live as long as the scene.
template <class T>
using SceneList = std::vector<T*>;

}  // namespace Game
