/*
 * Moves particles on the CPU and draws each as one sprite quad. Play opens a cycle; Animate then
 * ages and moves the live particles, drops the expired ones, adds those due and refits the bounds.
 * Drawing only reads that state. New particles pass through Emit(int), which holds the cap.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

void ParticleSystem::OnEnable() {
  GetEngine().Renderer().Add(*this);
  registered_ = true;
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  GetEngine().Renderer().Remove(*this);
  registered_ = false;
  // A pooled effect wakes up empty.
  Stop(true);
}

ParticleSystem::~ParticleSystem() {
  if (registered_) GetEngine().Renderer().Remove(*this);
}

// Particles left from an earlier cycle live on and still count towards the cap.
void ParticleSystem::Play() {
  emitting_ = true;
  cycleTime_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) {
    particles_.clear();
    bounds_ = {};
    tail_ = 0;
  }
}

void ParticleSystem::Emit(int count) {
  // Counted even when the cap keeps particles back: how many are alive depends on drawn lives.
  if (count > 0) tail_ = std::max(lifetime.x, lifetime.y);
  // What the cap holds back is lost, not queued: with 190 alive and a cap of 200, Emit(30) adds
  // 10.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // The order of the draws below decides what a seed gives, so moving one changes how seeded
  // effects look.
  Random& random = GetEngine().CosmeticRandom();
  const bool facingLeft = GetObject().WorldScale().x < 0;
  float angle = direction + random.Range(-spread / 2, spread / 2);
  // Mirrors the angle about the vertical: 30 degrees becomes 150.
  if (facingLeft) angle = 180 - angle;
  Vec2 offset{};
  if (radius > 0) {
    // Uniform over the disc: the square root spreads points evenly outwards.
    offset = Rotate({radius * std::sqrt(random.Value()), 0}, random.Range(0.f, 360.f));
  }
  const float v = random.Range(speed.x, speed.y);
  const float life = random.Range(lifetime.x, lifetime.y);
  const float turn = random.Range(spin.x, spin.y);
  particles_.push_back({Position() + offset, Rotate({v, 0}, angle), 0, life, 0, turn});
}

void ParticleSystem::Animate(float deltaTime) {
  // A step of no time leaves particles, emission and bounds as they were.
  if (deltaTime <= 0) return;
  for (Particle& p : particles_) {
    p.age += deltaTime;
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    p.rotation += p.spin * deltaTime;
  }
  // Counted down before the emission below, so particles added in this step get their full tail.
  tail_ = std::max(0.f, tail_ - deltaTime);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - kTimeSlack; });
  if (emitting_) {
    cycleTime_ += deltaTime;
    // The rate builds up whole particles; a cycle that ends starts again with its burst, or stops.
    owed_ += rate * deltaTime;
    // At a rate of 25 and a step of 0.1 s, 2.5 are owed: two appear now and 0.5 carries over.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration - kTimeSlack) {
      // A cycle of no length ends after one step even when looping.
      if (loop && duration > 0) {
        // Subtracting keeps the overshoot: a 1 s cycle that ends at 1.02 starts the next at 0.02,
        // so the rhythm does not drift.
        cycleTime_ -= duration;
        Emit(burst);
      } else {
        emitting_ = false;
      }
    }
  }
  if (particles_.empty()) {
    bounds_ = {};
    return;
  }
  const float pad = std::max(startSize, endSize);  // a rotated square reaches out to 0.71 of its side
  Vec2 lo = particles_.front().position, hi = lo;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  bounds_ = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

Rect ParticleSystem::Bounds() const { return bounds_; }

void ParticleSystem::Emit(DrawList& out) {
  if (particles_.empty()) return;
  const Sprite* s = sprite.Get();
  // Stands in when no sprite is set: one unit square with texture 0, solid white, so the
  // particle's colour shows as it is.
  Sprite square;
  square.pixelSize = {1, 1};
  square.pixelsPerUnit = 1;
  square.uv = {0, 0, 1, 1};
  const Sprite& shape = s ? *s : square;
  // The sprite's longer side is the particle's size.
  const Vec2 native = shape.Size();
  const float longest = std::max(native.x, native.y);
  if (longest <= 0) return;
  for (const Particle& p : particles_) {
    const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    // A 2 by 1 sprite at size 0.2 gets a scale of 0.1 and is drawn 0.2 by 0.1.
    const float k = Lerp(startSize, endSize, t) / longest;
    out.SpriteQuad(shape, p.position, Rotate({k, 0}, p.rotation), Rotate({0, k}, p.rotation),
                   Color::Lerp(startColor, endColor, t));
  }
}

}  // namespace engine
