/*
 * Finds the first active peg that overlaps the pointer each frame and plays a sound when it
 * differs from the peg of the frame before.
 */
#include "ui/luckywheel/lucky_wheel_lock.h"

#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void LuckyWheelLock::LateUpdate() {
  if (!pegs) return;
  engine::Ui& ui = GetEngine().Ui();
  engine::Rect own;
  if (!ui.WindowRect(GetObject(), own)) return;
  engine::Object* now = nullptr;
  for (const auto& peg : pegs->Children()) {
    engine::Rect rect;
    if (peg->ActiveInHierarchy() && ui.WindowRect(*peg, rect) && Overlap(own, rect)) {
      now = peg.get();
      break;
    }
  }
  if (now && now != touching.Get()) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipChing, 1);
  }
  // Stored even when null, so the same peg sounds again after a gap.
  touching = now;
}

}  // namespace nubo
