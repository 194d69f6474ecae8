/*
 * Gives each tag string one named constant, so that code compares tags without repeating literals.
 * A misspelt constant fails to compile, whereas a misspelt literal would simply match nothing. The
 * strings are the real values: a constant can be renamed freely along with its uses, but a changed
 * string no longer matches objects that carry the old one. Three tags take their value from the
 * car kit, which is why its header is included.
 */
#pragma once

#include <string_view>

#include "platform/kits/car/car_kit.h"

/// The tags that the game's objects carry. The odd spellings are tags of their own.
namespace Quorvath::Tag {

// Being inline, each constant can sit in a header that many sources include and still be one
// object in the program. The views point at literals, which live as long as the program does.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
// The pulse zone and the bus both use this tag to tell the player's colliders from others.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view Collection = "Collection";
inline constexpr std::string_view Stair = "Stair";
inline constexpr std::string_view Climb = "Climb";
inline constexpr std::string_view Fly = "Fly";
inline constexpr std::string_view Action = "Action";
inline constexpr std::string_view AutoCrouch = "AutoCrouch";
inline constexpr std::string_view Ragdoll = "Ragdoll";
// The string has a space that the constant's name lacks, so the one cannot be derived from the
// other. Several of the mission tags differ in the same way.
inline constexpr std::string_view IgnoreRagdoll = "Ignore Ragdoll";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view CompanionAI = "CompanionAI";
inline constexpr std::string_view Weapon = "Weapon";
inline constexpr std::string_view LookAt = "LookAt";
inline constexpr std::string_view Dirt = "Dirt";
inline constexpr std::string_view Wood = "Wood";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Concrete = "Concrete";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view LadderTrigger = "LadderTrigger";
inline constexpr std::string_view ExitWater = "ExitWater";
inline constexpr std::string_view Barrel = "Barrel";
inline constexpr std::string_view FreeClimb = "FreeClimb";
inline constexpr std::string_view ClimbDirection = "ClimbDirection";
inline constexpr std::string_view Zipline = "Zipline";
inline constexpr std::string_view PlayerUI = "PlayerUI";
inline constexpr std::string_view Collectable = "Collectable";
inline constexpr std::string_view CoverPoint = "CoverPoint";
inline constexpr std::string_view Interactable = "Interactable";
inline constexpr std::string_view AIAction = "AIAction";
// Taken from the kit instead of being spelled out, so that the game and the kit cannot drift
// apart. Look up the kit's constant for the actual string.
inline constexpr std::string_view IaCar = CarKit::TrafficTag;
inline constexpr std::string_view Blocks = "Blocks";
inline constexpr std::string_view Stop = "Stop";
inline constexpr std::string_view TrafficLight = "TrafficLight";
inline constexpr std::string_view Selector = "Selector";
inline constexpr std::string_view Marcador = "Marcador";
inline constexpr std::string_view Pickup = "Pickup";
// The three numbered tags and the plain Bullet further down are four different values; a test for
// equality with one does not cover the others.
inline constexpr std::string_view Bullet01 = "Bullet01";
inline constexpr std::string_view Bullet02 = "Bullet02";
inline constexpr std::string_view Bullet03 = "Bullet03";
inline constexpr std::string_view ClingPoint = "ClingPoint";
inline constexpr std::string_view Pigeon = "Pigeon";
inline constexpr std::string_view VehicleBaker = "VehicleBaker";
inline constexpr std::string_view BusCharacters = "BusCharacters";
inline constexpr std::string_view PlayerHair = "PlayerHair";
inline constexpr std::string_view CombinedLandscape = "CombinedLandscape";
inline constexpr std::string_view RainParticles = "RainParticles";
inline constexpr std::string_view HailParticles = "HailParticles";
inline constexpr std::string_view SnowParticles = "SnowParticles";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Ocean = "Ocean";
inline constexpr std::string_view NavMeshBuilder = "NavMeshBuilder";
inline constexpr std::string_view PowerUp = "PowerUp";
inline constexpr std::string_view EnemyMissile = "EnemyMissile";
inline constexpr std::string_view PlayerMissile = "PlayerMissile";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view PlayerTrigger = "PlayerTrigger";
inline constexpr std::string_view RU = "RU";
inline constexpr std::string_view US = "US";
inline constexpr std::string_view CashBubble = "CashBubble";
inline constexpr std::string_view NPC = "NPC";
inline constexpr std::string_view Broken = "Broken";
inline constexpr std::string_view GameData = "GameData";
// Differs from TravelMission below by one letter in both name and string. Merging the two would
// change which objects a comparison matches.
inline constexpr std::string_view TravelMisson = "Travel Misson";
inline constexpr std::string_view CollectMission = "Collect Mission";
inline constexpr std::string_view SearchMission = "Search Mission";
inline constexpr std::string_view DestroyMission = "Destroy Mission";
inline constexpr std::string_view EscortMission = "Escort Mission";
inline constexpr std::string_view RepairMission = "Repair Mission";
inline constexpr std::string_view DeliveryMission = "Delivery Mission";
inline constexpr std::string_view Searchbox = "Searchbox";
inline constexpr std::string_view TravelTrigger = "Travel Trigger";
inline constexpr std::string_view DeliveryItem = "DeliveryItem";
inline constexpr std::string_view PickUPRepairItem = "PickUP RepairItem";
// A separate value from DestroyMission above: the two strings swap a pair of letters. Code that
// means to accept both has to test both.
inline constexpr std::string_view DestoryMission = "Destory Mission";
inline constexpr std::string_view TravelMission = "Travel Mission";
inline constexpr std::string_view People = "People";
// Shares the kit's own value, as IaCar and CarSceneManager do, so a change in the kit reaches the
// game's comparisons when it is rebuilt.
inline constexpr std::string_view Vehicle = CarKit::VehicleTag;
inline constexpr std::string_view Waypoint = "Waypoint";
inline constexpr std::string_view CarSceneManager = CarKit::SceneManagerTag;
inline constexpr std::string_view HerdChild = "HerdChild";
inline constexpr std::string_view Esquina = "Esquina";

}  // namespace Quorvath::Tag
