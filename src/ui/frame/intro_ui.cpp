/*
 * Fills the loading bar by the clock alone, with no loading behind it, then opens play or home by
 * the stored auto-play flag.
 */
#include "ui/frame/intro_ui.h"

#include <algorithm>

#include "engine/platform/settings_store.h"

namespace nubo {

bool IntroUI::AutoPlay() { return engine::Engine::Current().Settings().GetInt(KEY_AUTO_PLAY, 1) == 1; }

void IntroUI::SetAutoPlay(bool on) {
  engine::SettingsStore& store = engine::Engine::Current().Settings();
  store.SetInt(KEY_AUTO_PLAY, on ? 1 : 0);
  store.Flush();
}

engine::Routine IntroUI::Intro() {
  if (loadingUI) {
    loadingUI->Set_Show();
    loadingUI->SetLoadProcess(0);
  }
  float t = 0;
  while (t < timeIntro) {
    co_await engine::EndOfFrame();
    // Capped at timeIntro, so the last step gives a full bar of exactly 1 and ends the loop.
    t = std::min(t + GetEngine().GetTime().deltaTime, timeIntro);
    if (loadingUI) loadingUI->SetLoadProcess(timeIntro > 0 ? t / timeIntro : 1);
  }
  // The full bar is drawn once before the switch begins.
  co_await engine::EndOfFrame();
  if (!loadScene) co_return;
  if (AutoPlay()) {
    // Cleared before play is opened, so the next launch goes to the home scene.
    SetAutoPlay(false);
    loadScene->Load_GamePlay();
  } else {
    loadScene->Load_Home();
  }
}

}  // namespace nubo
