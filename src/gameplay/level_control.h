#pragma once
/// A level: its rooms, time limit, star fractions, start pipe and totals.

#include <vector>

#include "engine/core/object.h"

namespace nubo {

class GameControl;
class MapControl;
class PipeOut;

/// The root of a built level. Its Init initialises every room and adds up their totals.
class LevelControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override { ClampValues(); }

  nubo::GameControl* GameControl() const { return gameControl.Get(); }
  PipeOut* PipeStart() const { return pipeStart.Get(); }
  void SetPipeStart(PipeOut* pipe);
  int Time() const { return time; }
  void SetTime(int seconds) { time = seconds; }
  float ScoreStar_1() const { return scoreStar_1; }
  float ScoreStar_2() const { return scoreStar_2; }
  float ScoreStar_3() const { return scoreStar_3; }
  void SetScoreStars(float star1, float star2, float star3);
  int TotalCoin() const { return totalCoin; }
  int TotalScore() const { return totalScore; }
  int GetCount() const { return static_cast<int>(maps.size()); }
  /// Null outside the list.
  MapControl* GetMap(int index) const;
  void AddMap(MapControl& map) { maps.emplace_back(&map); }

  void Init(nubo::GameControl* control);
  void OnRecuse_Nubo();
  /// Keeps designer values in range: at least a second, and star fractions rising within 0..1.
  void ClampValues();

 private:
  std::vector<engine::Ref<MapControl>> maps;
  int time = 1;                                             // seconds
  float scoreStar_1 = 0, scoreStar_2 = 0, scoreStar_3 = 0;  // fractions of the total score
  engine::Ref<nubo::GameControl> gameControl;
  engine::Ref<PipeOut> pipeStart;
  int totalCoin = 0, totalScore = 0;
};

}  // namespace nubo
