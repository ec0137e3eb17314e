/*
 * Throws a number up, lets it drop once it starts to fall, fades it and returns it to its pool.
 * Initialising sets the text, colours and physics afresh, because the same object is used many
 * times. The frame update then has two phases, rising and dropping, told apart by a flag, and the
 * countdown of the second ends in the return to the manager.
 */
#include "gameplay/objects/text_object.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "gameplay/objects/text_manager.h"

namespace nubo {

void TextObject::Describe(engine::Fields& fields) {
  fields("textMesh", textMesh);
  fields("imgCoin", imgCoin);
  fields("colorCoin", colorCoin);
  fields("colorScore", colorScore);
  fields("delayDestroy", delayDestroy);
  fields("minForceX", minForceX);
  fields("maxForceX", maxForceX);
  fields("scoreForceY", scoreForceY);
  fields("coinForceY", coinForceY);
  fields("defaultGravity", defaultGravity);
  fields("dropGravity", dropGravity);
  OnValidate();
}

// Keeps the range ordered: a minimum of 2 and a maximum of 1 become 2 and 2.
void TextObject::OnValidate() { maxForceX = std::max(maxForceX, minForceX); }

engine::Rigidbody* TextObject::Body() const {
  // The body is kept once found. While there is none, each call searches again.
  if (!body) body = Find<engine::Rigidbody>();
  return body.Get();
}

std::string TextObject::FormatValue(int value) {
  if (value > 0) return fmt::format(fmt::runtime(FORMAT_TEXT_ADD), value);
  // The pattern gets the size without its sign: -25 is passed as 25.
  if (value < 0) return fmt::format(fmt::runtime(FORMAT_TEXT_MINUS), std::abs(value));
  return "0";
}

void TextObject::Init(TextManager& manager, engine::Vec2 position, int value, Kind kind,
                      engine::Color plainColor) {
  textManager = &manager;
  engine::Color color = kind == Kind::Coin ? colorCoin : kind == Kind::Score ? colorScore : plainColor;
  if (engine::SpriteRenderer* icon = imgCoin.Get()) {
    icon->SetEnabled(kind == Kind::Coin);
    // White also restores the alpha that the last fade took away.
    icon->SetColor(engine::Color::White());
  }
  if (engine::TextRenderer* text = textMesh.Get()) {
    text->SetColor(color);
    text->SetText(FormatValue(value));
  }
  if (engine::Rigidbody* rb = Body()) {
    // A reused text still has the speed and the drop gravity of its last flight, so both are reset
    // before the new impulse.
    rb->SetVelocity({});
    rb->SetGravityScale(defaultGravity);
    rb->SetConstraints(engine::kFreezeRotation);
    // Which way a number jumps is a look: drawn from the cosmetic generator, so a text never shifts play.
    const bool left = GetEngine().CosmeticRandom().Range(0, kSideRange) < kSideChance;
    rb->AddImpulse({left ? minForceX : maxForceX, scoreForceY});
  }
  // Back to the rising phase; otherwise a reused text would never start a new countdown.
  isDrop = false;
  GetObject().SetPosition(position);
  GetObject().SetLocalRotation(0);
}

void TextObject::Fade(float amount) {
  if (engine::TextRenderer* text = textMesh.Get()) {
    const engine::Color c = text->GetColor();
    text->SetColor(c.WithAlpha(c.a - amount));
  }
  if (engine::SpriteRenderer* icon = imgCoin.Get()) {
    const engine::Color c = icon->GetColor();
    icon->SetColor(c.WithAlpha(c.a - amount));
  }
}

void TextObject::Update() {
  engine::Rigidbody* rb = Body();
  const float dt = GetEngine().GetTime().deltaTime;
  if (!isDrop) {
    // A negative vertical speed means the top of the jump is passed. The countdown and the
    // stronger or weaker drop gravity start here, and fading begins in the next frame.
    if (rb && rb->Velocity().y < 0) {
      timeDelayDestroy = delayDestroy;
      rb->SetGravityScale(dropGravity);
      isDrop = true;
    }
    return;
  }
  // A finished countdown stops here, so a text is not handed back again.
  if (timeDelayDestroy <= 0) return;
  timeDelayDestroy -= dt;
  // Each frame takes its part of the whole fade: with a delay of 0.5, a frame of 0.1 seconds takes
  // a fifth of kFadeShare.
  Fade(kFadeShare / delayDestroy * dt);
  if (timeDelayDestroy <= 0)
    if (TextManager* manager = textManager.Get()) manager->Pooling_Destroy(*this);
}

}  // namespace nubo
