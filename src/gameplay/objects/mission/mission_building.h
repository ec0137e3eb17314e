#pragma once
/// What the castle and the gate share: the victory sound that times their sequence, the hero's fade
/// and the fireworks.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "gameplay/objects/mission/mission_control.h"

namespace nubo {

class SoundItem;

/// An end building with a victory sound and fireworks. The sequence lasts the sound's length, or
/// longer when its fixed steps take longer.
class MissionBuilding : public MissionControl {
 public:
  /// Seconds counted in place of a missing victory sound.
  static constexpr float kNoClipLength = 3;
  /// The shortest wait before a firework bursts again, seconds.
  static constexpr float kMinReplayDelay = 0.05f;
  /// Seconds between the gate closing behind the hero and the end, at the least.
  static constexpr float kSettleTime = 0.5f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  void OnVictoryEffect() override;
  void OnGameVictory(NuboControl& nubo) override { Run(AnimationVictory(&nubo)); }

  bool IsFirework() const { return isFirework; }
  const engine::AudioClip& ClipVictory() const { return clipVictory; }

 protected:
  virtual engine::Routine AnimationVictory(engine::Ref<NuboControl> nubo) = 0;

  /// Starts the victory sound, hands the hero back his input, and starts counting its length.
  void BeginVictory(NuboControl& nubo);
  /// Waits and counts the wait off the sound's length.
  engine::Routine Wait(float seconds);
  /// Fades the hero's skin out, a unit of alpha a second, counting it off the sound's length.
  engine::Routine FadeOut(engine::Ref<NuboControl> nubo);
  /// Waits out what is left of the sound, stops the fireworks and ends the hero's victory.
  engine::Routine EndVictory(engine::Ref<NuboControl> nubo);
  /// The fireworks and their sound stop.
  void StopFireworks() { isFirework = false; }

 private:
  engine::Routine AnimationFirework(engine::Ref<engine::ParticleSystem> effect);
  engine::Routine AnimationClipFirework();
  float RandomIn(engine::Vec2 range);

  engine::AudioClip clipVictory;
  bool isEnableFireworkEffects = true;
  engine::AudioClip clipFirework;
  std::vector<engine::Ref<engine::ParticleSystem>> fireworkEffects;
  engine::Vec2 fireworkDelay{0.2f, 1.2f};        // seconds, min and max
  engine::Vec2 fireworkDelayReplay{0.6f, 1.6f};  // seconds, min and max
  engine::Vec2 fireworkHorizontalRange{-2, 2};   // local units
  engine::Vec2 fireworkVerticalRange{3, 5};      // local units

  bool isFirework = false;
  float remaining = 0;  // seconds of the victory sound not yet waited out
  bool fireworkSoundPlaying = false;
};

}  // namespace nubo
