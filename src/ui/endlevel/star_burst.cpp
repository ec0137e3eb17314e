/*
 * Collects the child objects as sparks, throws them outwards on Play, and slows, shrinks and fades
 * them in Update. The only state of a burst is `age`: below `lifetime` it is playing, so OnCreate
 * starts at `lifetime` to be idle, and Play restarts even a running burst by going back to 0.
 */
#include "ui/endlevel/star_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"

namespace nubo {

void StarBurst::OnCreate() {
  for (const auto& child : GetObject().Children()) {
    Spark spark;
    spark.rect = child->Find<engine::RectTransform>();
    spark.image = child->Find<engine::Image>();
    // A child without a rect cannot move and is left out; one without an image still flies but
    // does not fade.
    if (spark.rect) sparks.push_back(spark);
  }
  age = lifetime;
  ShowSparks(false);
}

void StarBurst::ShowSparks(bool shown) {
  for (const Spark& spark : sparks)
    if (spark.rect) spark.rect->GetObject().SetActive(shown);
}

void StarBurst::Play() {
  engine::Random& random = GetEngine().CosmeticRandom();
  // The lower bound of 1 avoids dividing by zero when there are no sparks. Eight sparks stand 45
  // degrees apart, each up to 13.5 off its place.
  const float turn =
      2 * std::numbers::pi_v<float> / static_cast<float>(std::max<std::size_t>(sparks.size(), 1));
  for (std::size_t i = 0; i < sparks.size(); ++i) {
    // Evenly round the star, each a little off its place, so that no two bursts look alike.
    const float angle = turn * (static_cast<float>(i) + random.Range(-0.3f, 0.3f));
    const float speed = random.Range(minSpeed, maxSpeed);
    sparks[i].velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (sparks[i].rect) sparks[i].rect->SetAnchoredPosition({0, 0});
  }
  age = 0;
  ShowSparks(true);
}

void StarBurst::Update() {
  if (!IsPlaying()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  age += dt;
  // One factor falling from 1 to 0 drives speed, size and alpha, so a spark covers about half of
  // speed times lifetime: at 520 and 0.7 seconds, some 182 pixels.
  const float left = std::max(0.f, 1 - age / lifetime);
  for (const Spark& spark : sparks) {
    if (!spark.rect) continue;
    spark.rect->SetAnchoredPosition(spark.rect->AnchoredPosition() + spark.velocity * dt * left);
    spark.rect->GetObject().SetLocalScale({left, left});
    if (spark.image) spark.image->SetTint({1, 1, 1, left});
  }
  // Asked again because `age` has grown since the first check; the frame that ends the burst hides
  // the sparks.
  if (!IsPlaying()) ShowSparks(false);
}

}  // namespace nubo
