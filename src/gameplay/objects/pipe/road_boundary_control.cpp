/*
 * Labels a marker with its rounded distance at the start, then watches the hero's position each
 * frame until he is past it. Activation is a one-way step here: it makes the marker the checkpoint
 * and recolours the label, and later frames return at once.
 */
#include "gameplay/objects/pipe/road_boundary_control.h"

#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/map_item.h"
#include "toolkit/localized/localized_manager.h"

namespace nubo {

std::string RoadBoundaryControl::DistanceText(int x) {
  // The remainder is taken off: 137 - 7 gives 130, shown as "130M".
  return LocalizedManager::Format(FORMAT_DISTANCE, {std::to_string(x - x % kDistanceStep)});
}

engine::Vec2 RoadBoundaryControl::RescuePosition() const {
  const engine::Object* point = tfRescuePosition.Get();
  return point ? point->Position() : Position();
}

void RoadBoundaryControl::Start() {
  const Map::Item* item = Find<Map::Item>();
  // The cast drops the fraction, and a marker without a grid item counts as tile 0.
  const int x = static_cast<int>(item ? item->TitlePos().x : 0.f);
  if (engine::TextRenderer* label = txtDistance.Get()) {
    label->SetText(DistanceText(x));
    label->SetColor(colorNormal);
  }
}

void RoadBoundaryControl::Update() {
  if (IsActive()) return;
  const MapControl* room = Map();
  const GameControl* control = room ? room->GameControl() : nullptr;
  const GameProperties* properties = control ? control->GetGameProperties() : nullptr;
  if (!properties || properties->State() == GameState::Deactive) return;
  const NuboControl* nubo = properties->Nubo();
  // A hero level with the marker has not passed it yet.
  if (!nubo || nubo->Position().x <= Position().x) return;
  OnActive_CheckPoint();
  if (engine::TextRenderer* label = txtDistance.Get()) label->SetColor(colorActive);
}

}  // namespace nubo
