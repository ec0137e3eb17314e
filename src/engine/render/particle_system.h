#pragma once
/// Bursts and streams of small sprites: sparks, bubbles, smoke, fireworks.

#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// Emits particles from its object for `duration` seconds (again and again when looping): a burst
/// at the start of each cycle and a steady rate. Each particle flies off within the spread around
/// `direction` (mirrored when the object faces left), falls by `gravity`, and changes size and
/// colour over its life. Looks only: every draw comes from the cosmetic generator, and ages count
/// the frames' game time, so a seed gives the same particles every run.
class ParticleSystem final : public Component, public Drawable {
 public:
  /// Sums of frame times fall a hair short of round numbers; a second is over after 60 frames.
  static constexpr float kTimeSlack = 1e-4f;

  void Describe(Fields& fields) override {
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("rate", rate);
    fields("burst", burst);
    fields("maxParticles", maxParticles);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("direction", direction);
    fields("spread", spread);
    fields("radius", radius);
    fields("gravity", gravity);
    fields("spin", spin);
    fields("startSize", startSize);
    fields("endSize", endSize);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("sprite", sprite);
    DescribeSorting(fields, *this);
    // Designer-bound events may start an effect: a trick box puffs when its trick plays.
    fields.Handler("Play", [this] { Play(); });
  }
  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override;

  /// Starts a new cycle from the beginning: the burst now, then the rate.
  void Play();
  /// Stops emitting; the live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  /// Emitting, or within the longest life a particle of its last emission may have. Counted from
  /// the lifetimes' bounds, never from the particles' drawn lives, so that play which waits for an
  /// effect waits the same whatever the cosmetic generator drew.
  bool IsPlaying() const { return emitting_ || tail_ > kTimeSlack; }
  bool IsEmitting() const { return emitting_; }
  /// Adds `count` particles at once, playing or not.
  void Emit(int count);
  std::size_t ParticleCount() const { return particles_.size(); }

  /// One live particle, in world units.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;       // seconds
    float lifetime;  // seconds
    float rotation;  // degrees
    float spin;      // degrees per second
  };
  const std::vector<Particle>& Particles() const { return particles_; }

  Rect Bounds() const override;
  void Emit(DrawList& out) override;
  void Animate(float deltaTime) override;

 private:
  void Spawn();

  float duration = 1;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float rate = 10;         // particles per second
  int burst = 0;           // particles at the start of each cycle
  int maxParticles = 200;  // alive at once
  Vec2 lifetime{1, 1};     // seconds, from x to y
  Vec2 speed{1, 2};        // units per second, from x to y
  float direction = 90;    // degrees counter-clockwise from the right
  float spread = 360;      // degrees, the whole cone
  float radius = 0;        // emitted from a disc this wide (units)
  Vec2 gravity{};          // units per second squared
  Vec2 spin{};             // degrees per second, from x to y
  float startSize = 0.2f;  // units
  float endSize = 0.2f;    // units
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  SpriteRef sprite;  // none: plain squares

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;  // seconds into the current cycle
  float owed_ = 0;       // fraction of a particle the rate has built up
  float tail_ = 0;       // seconds the newest particle may still live, at the longest
  Rect bounds_{};
  bool registered_ = false;
};

}  // namespace engine
