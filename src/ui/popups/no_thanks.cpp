/*
 * A coroutine that switches a button off and brings it back after a timed wait.
 */
#include "ui/popups/no_thanks.h"

#include "engine/core/engine.h"

namespace nubo {

engine::Routine ShowNoThanksLater(engine::Ref<MenuControl> menu, engine::Ref<engine::Object> btnNo) {
  if (btnNo) btnNo->SetActive(false);
  while (menu && !menu->IsShow()) co_await engine::EndOfFrame();
  float shown = 0;
  while (shown < kNoThanksDelay) {
    co_await engine::NextFrame();
    if (!menu || !menu->IsShow()) co_return;
    // At 0.5 seconds a frame, the fifth frame reaches 2.5.
    shown += engine::Engine::Current().GetTime().unscaledDeltaTime;
  }
  if (btnNo) btnNo->SetActive(true);
}

}  // namespace nubo
