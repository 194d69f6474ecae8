/*
 * Builds the common ground on which the character tests take place, and presses keys in it. The
 * shared templates and assets are registered first, because the scene text refers to them by name.
 * The scene is then loaded in one go with the test's own objects. Build can be called again after
 * a restart.
 */
#include "arena.h"

namespace Quorvath {

void Arena::Build(std::string_view objects)
{
    Provide("templates/body", R"(
tag: Enemy
layer: Enemy
components: {CapsuleCollider: {height: 1.8, radius: 0.35, center: [0, 0.9, 0]}, NavAgent: {}}
)");
    Provide("assets/rifle", "{type: Item, id: 2, kind: Weapon, stackable: false}");
    Provide("assets/items", R"(
type: ItemCatalogue
items:
  - {name: Bandage, id: 1, kind: Consumable, attributes: [{name: Health, value: 30}]}
  - !asset assets/rifle
  - {name: Rounds, id: 14, kind: Ammo}
)");
    // The caller's objects are appended to this list as plain text, so they must be list items
    // starting in the first column.
    Load(std::string(R"(
- {name: Ground, position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}, NavSurface: {}}}
- {name: Follow Camera, components: {Camera: {}, FollowCamera: {}}}
- name: Player
  tag: Player
  layer: Player
  components:
    CharacterBody: {height: 1.8, radius: 0.35, center: [0, 0.9, 0]}
    RigidBody: {isKinematic: true}
    PlayerController: {}
    ShooterInput: {}
    PlayerActions: {}
    TargetLock: {}
    Ragdoll: {}
    Arsenal: {}
    Holster: {}
    AmmoPouch: {}
    Backpack: {catalogue: !asset assets/items}
    Animator:
      controller:
        clips:
          - {name: Idle, length: 1, loop: true}
          - {name: Run, length: 1, loop: true}
          - {name: Hit, length: 0.3}
          - {name: Dead, length: 1}
          - {name: Wave, length: 1}
          - {name: Sit, length: 1, loop: true}
  children:
    - name: Figure
    - {name: Rifle, components: {Gun: {ammoId: 14, item: !asset assets/rifle}}}
)")
             .append(objects));
    // Looked up on every Build, since a reference from before a restart would point to the old
    // player.
    player = At<PlayerController>("/Player");
    RunFrames(2);
}

void Arena::Press(std::string_view key)
{
    for (const float value : {1.0f, 0.0f}) {
        Input::Feed(InputDevice::Keyboard, key, value);
        RunFrames(1);
    }
}

}  // namespace Quorvath
