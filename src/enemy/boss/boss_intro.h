#pragma once
/// The entrance of a boss: it starts when the hero comes within one view width of the arena's
/// centre, and ends by locking the arena and starting the fight.

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "gameplay/move.h"

namespace nubo {

class BossControl;
class MapControl;
class NuboControl;

/// The trigger and the common steps of every intro; a template (walk-in, reveal) tells the story
/// between them. A hero who dies or is replaced while the intro runs makes it give up: boss, camera
/// and hero are put back as they were before it, and it re-arms.
class BossIntro : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("battlePoint", battlePoint);
    fields("nuboPoint_BattleZone", nuboPoint_BattleZone);
    fields("bossPoint_BattleZone", bossPoint_BattleZone);
  }
  void Update() override { Update_Intro(); }

  void Init(BossControl& boss, MapControl& room);
  /// Armed again: the intro can run once more.
  void ToDefault();

  float BattlePoint() const { return battlePoint; }
  float NuboPoint_BattleZone() const { return nuboPoint_BattleZone; }
  float BossPoint_BattleZone() const { return bossPoint_BattleZone; }
  float CamWidth() const { return camWidth; }
  /// How far inside its edge of the arena the boss stands when the fight begins.
  virtual float BossMark() const { return bossPoint_BattleZone; }
  bool IsAction() const { return isAction; }
  bool IsComplete() const { return isComplete; }
  BossControl* Boss() const { return bossControl.Get(); }
  MapControl* Room() const { return map.Get(); }

 protected:
  /// The template's story, begun with the hero in his cut scene. It ends with EndIntro.
  virtual engine::Routine Animation_Intro(engine::Ref<NuboControl> nubo) = 0;
  /// How far inside the arena's edges the patrol limits lie.
  virtual float PatrolInset() const { return bossPoint_BattleZone; }
  /// Turns the hero to `facing` and walks him on until he reaches `x`; one already past it stops at
  /// once.
  engine::Routine WalkNubo(engine::Ref<NuboControl> nubo, float x, DirectionState facing);
  /// The same for the boss on its mover.
  engine::Routine WalkBoss(float x, DirectionState facing);
  /// The world x `inset` inside the view's right edge, or its left, about the arena's centre; a
  /// negative inset lies outside the view.
  float InsideEdge(bool rightEdge, float inset) const;
  /// Walks the hero to his post, `nuboPoint_BattleZone` inside the left edge or the right one.
  engine::Routine WalkNuboToPost(engine::Ref<NuboControl> nubo, bool leftSide);
  /// The common end: the hero locked in the arena, the fight started, the hero's input back.
  void EndIntro(NuboControl& nubo);
  /// The camera glides to the arena's centre.
  void LockCamera();
  /// After an abandoned intro has put boss, camera and hero back: what the template changed beyond
  /// them (props it showed, music it stopped) goes back too.
  virtual void OnAbandon() {}

 private:
  void Update_Intro();
  NuboControl* CurrentNubo() const;
  void Abandon();

  float battlePoint = 0;  // world x of the arena's centre
  float nuboPoint_BattleZone = 2;
  float bossPoint_BattleZone = 2;
  engine::Ref<BossControl> bossControl;
  engine::Ref<MapControl> map;
  bool isAction = false;
  bool isComplete = false;
  float camWidth = 0;
  // What an abandoned intro puts back.
  engine::Ref<NuboControl> introNubo;
  engine::Vec2 bossBefore;
  engine::Vec2 bossScaleBefore;
  bool cameraLockedBefore = false;
  engine::RoutineId routine{};
};

}  // namespace nubo
