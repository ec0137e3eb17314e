/*
 * Holds a level's rooms and brings them up through Init, which picks the starting room,
 * initialises the rooms in list order and sums their totals. When no rooms were listed, Init
 * collects them from the child objects first.
 */
#include "gameplay/level_control.h"

#include <algorithm>

#include "gameplay/game_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/pipe_out.h"

namespace nubo {

void LevelControl::Describe(engine::Fields& fields) {
  fields("maps", maps);
  fields("time", time);
  fields("scoreStar_1", scoreStar_1);
  fields("scoreStar_2", scoreStar_2);
  fields("scoreStar_3", scoreStar_3);
  fields("pipeStart", pipeStart);
  fields("totalCoin", totalCoin);
  fields("totalScore", totalScore);
}

void LevelControl::SetPipeStart(PipeOut* pipe) { pipeStart = pipe; }

void LevelControl::SetScoreStars(float star1, float star2, float star3) {
  scoreStar_1 = star1;
  scoreStar_2 = star2;
  scoreStar_3 = star3;
  ClampValues();
}

void LevelControl::ClampValues() {
  time = std::max(time, 1);
  scoreStar_1 = std::clamp(scoreStar_1, 0.f, 1.f);
  // Each star's lower bound is the clamped star before it, so the order of these lines matters:
  // 0.5, 0.3, 0.8 becomes 0.5, 0.5, 0.8.
  scoreStar_2 = std::clamp(scoreStar_2, scoreStar_1, 1.f);
  scoreStar_3 = std::clamp(scoreStar_3, scoreStar_2, 1.f);
}

MapControl* LevelControl::GetMap(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return maps[static_cast<std::size_t>(index)].Get();
}

void LevelControl::Init(nubo::GameControl* control) {
  gameControl = control;
  if (maps.empty()) {
    std::vector<MapControl*> found;
    GetObject().FindAllInChildren(found, false);
    for (MapControl* map : found) maps.emplace_back(map);
  }
  for (const auto& entry : maps) {
    MapControl* map = entry.Get();
    if (!map) continue;
    bool active = false;
    // Only the first room with a main exit pipe starts active; if pipeStart was set beforehand,
    // every room is initialised as inactive.
    if (!pipeStart && map->MainPipeOut()) {
      pipeStart = map->MainPipeOut();
      active = true;
    }
    map->Init(*this, active);
    // This adds to the stored totals, so a second Init would count the rooms again.
    totalCoin += map->TotalCoin();
    totalScore += map->TotalScore();
  }
}

void LevelControl::OnRecuse_Nubo() {
  for (const auto& map : maps)
    if (map) map->OnRecuse_Nubo();
}

}  // namespace nubo
