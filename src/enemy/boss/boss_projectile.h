#pragma once
/// What the bosses' thrown and fired projectiles share: their aim, their flight, their hit on the hero
/// and their burst.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"

namespace nubo {

class BossControl;

/// Turns `projectile`'s x axis toward `taget`.
void AimAt(engine::Object& projectile, engine::Vec2 taget);

/// One step of a projectile's flight along its own x axis: it moves, then speeds up toward
/// `velocityMax` (a negative speed toward -`velocityMax`). Answers the new speed.
float FlightStep(engine::Object& projectile, float velocity, float velocityAcceleration, float velocityMax,
                 float dt);

/// What a projectile met in `other`: no hero, a hero it passes (dead or mega), or one it hurt.
enum class HeroContact { None, Passed, Hurt };
/// Hurts the hero `other` belongs to, in `boss`'s name, unless he is dead or mega.
HeroContact HurtHero(engine::Collider& other, BossControl* boss);

/// A projectile's burst: `effect` shown and played and `clip` heard; done, once the effect has
/// played out, with the effect hidden again.
engine::Routine Burst(engine::Ref<engine::ParticleSystem> effect, engine::AudioClip clip);

}  // namespace nubo
