/*
 * Times an end building's sequence against its victory sound and runs the fireworks beside it.
 * BeginVictory sets the seconds remaining, Wait and FadeOut count them down, and EndVictory waits
 * out the rest, so a derived AnimationVictory begins with the first and finishes with the last.
 * The fireworks hang on one shared switch: OnVictoryEffect turns it on, and the burst and sound
 * routines run until it is turned off.
 */
#include "gameplay/objects/mission/mission_building.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/skin/skin_color.h"
#include "gameplay/hero/skin/skin_control.h"
#include "toolkit/owned_call.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {

SkinColor* SkinColorOf(const NuboControl& nubo) {
  const SkinControl* skin = nubo.GetSkinControl();
  return skin ? skin->GetSkinColor() : nullptr;
}

}  // namespace

void MissionBuilding::Describe(engine::Fields& fields) {
  fields("clipVictory", clipVictory);
  fields("isEnableFireworkEffects", isEnableFireworkEffects);
  fields("clipFirework", clipFirework);
  fields("fireworkEffects", fireworkEffects);
  fields("fireworkDelay", fireworkDelay);
  fields("fireworkDelayReplay", fireworkDelayReplay);
  fields("fireworkHorizontalRange", fireworkHorizontalRange);
  fields("fireworkVerticalRange", fireworkVerticalRange);
}

void MissionBuilding::OnCreate() {
  // A replay delay of zero would burst again within the same frame, for ever.
  fireworkDelayReplay.x = std::max(fireworkDelayReplay.x, kMinReplayDelay);
  // Keeps the range in order once the minimum has been raised: (0, 0) becomes (0.05, 0.05).
  fireworkDelayReplay.y = std::max(fireworkDelayReplay.y, fireworkDelayReplay.x);
  for (const auto& effect : fireworkEffects)
    if (effect) effect->GetObject().SetActive(false);
}

float MissionBuilding::RandomIn(engine::Vec2 range) {
  return GetEngine().CosmeticRandom().Range(range.x, range.y);
}

void MissionBuilding::OnVictoryEffect() {
  // A second call during the fireworks would start another set of routines over the same effects.
  if (!isEnableFireworkEffects || isFirework) return;
  isFirework = true;
  for (const auto& effect : fireworkEffects)
    if (effect) Run(AnimationFirework(effect));
  Run(AnimationClipFirework());
}

engine::Routine MissionBuilding::AnimationFirework(engine::Ref<engine::ParticleSystem> effect) {
  effect->GetObject().SetActive(true);
  float delay = RandomIn(fireworkDelay);
  // Each pass counts a delay down to a burst, waits for the burst to finish, or draws the next
  // delay. The drawing branch does not yield, so it needs a positive delay to come out of it. A
  // first delay of zero or less gives no burst of its own and goes on to a replay delay.
  while (isFirework && effect) {
    if (delay > 0) {
      delay -= GetEngine().GetTime().deltaTime;
      if (delay <= 0) {
        effect->SetLocalPosition({RandomIn(fireworkHorizontalRange), RandomIn(fireworkVerticalRange)});
        effect->Play();
      }
      co_await engine::NextFrame();
    } else if (effect->IsPlaying()) {
      co_await engine::NextFrame();
    } else {
      delay = RandomIn(fireworkDelayReplay);
    }
  }
  if (!effect) co_return;
  effect->Stop();
  effect->GetObject().SetActive(false);
}

engine::Routine MissionBuilding::AnimationClipFirework() {
  if (!clipFirework.Loaded()) co_return;
  engine::Ref<SoundItem> player;
  while (isFirework) {
    SoundManager* sound = SoundManager::Instance();
    // The callback clears the flag, and the next pass then plays the clip again, so the sound
    // repeats for as long as the fireworks last.
    if (sound && !fireworkSoundPlaying) {
      fireworkSoundPlaying = true;
      player = sound->PlaySound(clipFirework, 1, OwnedCall(*this, [this] { fireworkSoundPlaying = false; }));
    }
    co_await engine::NextFrame();
  }
  if (player && fireworkSoundPlaying) player->Stop();
  fireworkSoundPlaying = false;
}

void MissionBuilding::BeginVictory(NuboControl& nubo) {
  remaining = clipVictory.Loaded() ? clipVictory.Length() : kNoClipLength;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipVictory, 1);
  nubo.OnComplete_Mission();
}

engine::Routine MissionBuilding::Wait(float seconds) {
  co_await engine::Seconds(seconds);
  // Counts the nominal wait, and may take the remainder below zero when the fixed steps outlast
  // the sound.
  remaining -= seconds;
}

engine::Routine MissionBuilding::FadeOut(engine::Ref<NuboControl> nubo) {
  SkinColor* color = nubo ? SkinColorOf(*nubo) : nullptr;
  // Without a skin colour there is nothing to fade: the step takes no time and counts none off.
  if (!color) co_return;
  float alpha = color->GetColor_Alpha();
  while (alpha > 0 && nubo) {
    const float dt = GetEngine().GetTime().deltaTime;
    alpha = std::max(0.f, alpha - dt);
    // The skin colour is looked up on each frame instead of being kept across the wait.
    if (SkinColor* skin = SkinColorOf(*nubo)) skin->SetColor_Alpha(alpha);
    remaining -= dt;
    co_await engine::NextFrame();
  }
}

engine::Routine MissionBuilding::EndVictory(engine::Ref<NuboControl> nubo) {
  co_await Wait(kSettleTime);
  // With the castle's steps and a full fade of about 1 s, a 5 s sound leaves 5 - 0.75 - 0.75 - 1 -
  // 0.75 - 0.5 = 1.25 s to wait. A 3 s sound is already overrun, and nothing is added.
  if (remaining > 0) co_await Wait(remaining);
  isFirework = false;
  if (nubo) nubo->OnEnd_Victory();
}

}  // namespace nubo
