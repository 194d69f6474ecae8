#pragma once

#include "platform/ui/selectable.h"

/// Finds where the keyboard or a pad can take the focus: to controls that are usable, navigable, seen and not covered.
namespace Quorvath::FocusSearch {

/// The focused control, if the player can act on it. If not, the focus moves to the first control on screen that is in
/// reach and this returns nothing, so the press that finds the focus again does no more than that.
Ref<Selectable> ReachFocus();

/// The control named for that heading, else the nearest one that way. Off any canvas, the next or previous in the
/// scene.
Ref<Selectable> Neighbour(Selectable& from, Heading heading);

}  // namespace Quorvath::FocusSearch
