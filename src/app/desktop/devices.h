#pragma once

union SDL_Event;

namespace Quorvath::Desktop {

/// Starts listening to pads and touch screens; SDL's video must be up.
void OpenDevices();

/// Feeds one event of the keyboard, the mouse, a pad or a finger to the named inputs. Others are passed over.
void FeedEvent(const SDL_Event& event);

}  // namespace Quorvath::Desktop
