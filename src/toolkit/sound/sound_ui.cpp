#include "toolkit/sound/sound_ui.h"

#include "engine/core/engine.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

SoundUI* SoundUI::Instance() { return engine::Singleton<SoundUI>::Get(); }

void SoundUI::OnCreate() { engine::Singleton<SoundUI>::ClaimNewest(*this); }

void SoundUI::OnDestroy() { engine::Singleton<SoundUI>::ReleaseIfSelf(*this); }

void SoundUI::PlaySound_ButtonClick() {
  SoundManager* manager = SoundManager::Instance();
  if (clipButtonClick.Loaded() && manager) manager->PlaySound(clipButtonClick, 1);
}

}  // namespace nubo
