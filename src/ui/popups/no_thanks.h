#pragma once
/// The "no thanks" button of a popup comes a moment after the popup, so that the offer is read.

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Real seconds the popup must stay shown before its "no" button appears; runs over a paused game.
inline constexpr float kNoThanksDelay = 2.5f;

/// Hides `btnNo`, waits for the popup to be shown and then to stay shown for kNoThanksDelay, and shows
/// it. Ends without showing it when the popup is hidden first. Run it on the popup.
engine::Routine ShowNoThanksLater(engine::Ref<MenuControl> menu, engine::Ref<engine::Object> btnNo);

}  // namespace nubo
