/*
 * Groups the platform's classes into lists by subject and registers one list after another. Each
 * entry is written as `class Name`, which declares the class in this namespace on the spot, so the
 * lists need none of the headers that define them. The price is that a misspelt name is not an
 * unknown identifier here: it declares a new, undefined class instead.
 */
#include "platform/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

using SceneTypes = Reflect::Types<class Object, class Component>;
using RenderTypes = Reflect::Types<class Camera, class Light, class Halo, class Mesh, class Material, class Renderer,
                                   class MeshRenderer, class SkinnedMeshRenderer, class ParticleSystem, class WindZone,
                                   class RenderPipeline>;
using AnimationTypes = Reflect::Types<class AnimationClip, class AnimatorController, class Animator, class ClipPlayer>;
using AudioTypes = Reflect::Types<class AudioClip, class MixerGroup, class AudioSource, class AudioListener>;
using PhysicsTypes = Reflect::Types<class Collider, class BoxCollider, class SphereCollider, class CapsuleCollider,
                                    class CircleCollider2D, class TerrainCollider, class CharacterBody, class RigidBody,
                                    class TriggerEvents, class Wheels>;
using TerrainTypes = Reflect::Types<class Terrain, class TerrainData>;
using NavigationTypes = Reflect::Types<class NavSurface, class OffMeshLink, class NavAgent>;
using CharacterKitTypes =
    Reflect::Types<class Health, class Character, class Ragdoll, class HitParticles, class DestroyOnDeath,
                   class ContactDamage, class Explosive, class PadPointer, class PlayerController, class CombatInput,
                   class ShooterInput, class GameController, class CameraStateList, class FollowCamera,
                   class TargetLock, class FaceTarget, class Weapon, class MeleeWeapon, class Gun, class AmmoPouch,
                   class Arsenal, class Holster, class Item, class ItemCatalogue, class Backpack, class InventoryWindow,
                   class ItemCollection, class ActionTrigger, class PlayerActions, class AiController, class CombatAi,
                   class MeleeAi, class ShooterAi, class AiStateMachine, class PatrolRoute, class TabButton,
                   class TabBar, class FadingCanvas, class PlayerHud>;
using CarKitTypes =
    Reflect::Types<class CarController, class CarDamage, class CarSeat, class CarDriver, class CarCamera,
                   class CarSceneManager, class TrafficLane, class TrafficCar, class PursuitDriver>;
using ValueKitTypes =
    Reflect::Types<class IntValue, class FloatValue, class BoolValue, class Signal, class Relay, class TriggerRelay>;
using UiTypes =
    Reflect::Types<class Canvas, class CanvasGroup, class RectTransform, class VerticalList, class HorizontalList,
                   class Sprite, class Image, class Text, class RichText, class Selectable, class Button, class Toggle,
                   class Slider, class Dropdown, class ScrollBar, class ScrollView, class EventTrigger,
                   class InputModule, class TouchStick, class TouchLookArea, class TouchButton>;
using SmallKitTypes = Reflect::Types<class ScreenTransition, class RangeSensor, class NumberPopup, class LookAnimator,
                                     class DistanceOptimizer, class Impostor, class ImpostorCamera, class AsyncLoader,
                                     class BakeResults, class MeshBaker, class SkinnedMeshCombiner>;

// Naming a list in an alias registers nothing by itself; it takes effect through its call here. A
// new class therefore needs a place in one of the lists, and a new list needs a call of its own as
// well.
void RegisterPlatformTypes()
{
    SceneTypes::Register();
    RenderTypes::Register();
    AnimationTypes::Register();
    AudioTypes::Register();
    // The sequence is that of these calls, not of the aliases above, where the UI list comes near
    // the end. This list names Canvas and Dropdown but not Widget, Surface or DropdownList: having
    // a REFLECT line does not put a class in a list.
    UiTypes::Register();
    PhysicsTypes::Register();
    TerrainTypes::Register();
    NavigationTypes::Register();
    CharacterKitTypes::Register();
    CarKitTypes::Register();
    ValueKitTypes::Register();
    SmallKitTypes::Register();
}

}  // namespace Quorvath
