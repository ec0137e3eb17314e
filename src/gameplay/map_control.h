/*
 * Keeps the references and settings that make up a room. While a level is built, Fill gives write
 * access to the private lists, music and totals; afterwards LevelControl calls Init, and Startup
 * and Deactive switch the room on and off as the hero comes and goes. Placed objects are held
 * through engine::Ref, which can be empty, so check one before following it.
 */
#pragma once
/// One room of a level: its kind, camera, background, music and the lists of what is placed in it.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/map_type.h"

namespace nubo {

class BgControl;
class BoxControl;
class CameraFollow;
class CheckPointControl;
class CoinItem;
class EnemyControl;
class GameControl;
class GiftControl;
class LevelControl;
class MissionControl;
class NuboControl;
class PipeIn;
class PipeOut;
class TiledControl;
class TmpObject;
class TrapControl;
class VictoryObject;

/// One room. The level initialises it; the room initialises what is placed in it, in a fixed order.
class MapControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // Spelled nubo::MapType because this method hides the type's name inside the class.
  nubo::MapType MapType() const { return mapType; }
  void SetMapType(nubo::MapType type) { mapType = type; }
  // LevelControl starts in the first room where this is not null, unless a start pipe is already
  // set.
  PipeOut* MainPipeOut() const { return mainPipeOut.Get(); }
  CameraFollow* Camera() const { return cam.Get(); }
  BgControl* Background() const { return bgControl.Get(); }
  VictoryObject* Victory() const { return victoryObject.Get(); }
  MissionControl* Mission() const { return mission.Get(); }
  int TotalCoin() const { return totalCoin; }
  int TotalScore() const { return totalScore; }
  /// The tile grid on the same object, looked up once.
  TiledControl* Tiled() const;
  LevelControl* Level() const { return levelControl.Get(); }
  // Goes through the level, so it is null until Init has run.
  nubo::GameControl* GameControl() const;
  float MusicVolume() const { return musicVolume; }

  void Init(LevelControl& level, bool isActive);
  /// The hero enters the room.
  void Startup(NuboControl& nubo);
  /// The hero leaves it.
  void Deactive();
  void OnRecuse_Nubo();

  /// What the builder fills in from what it placed.
  struct Contents {
    // These are references into the room, not copies: a push_back here lands in the room's own
    // list, and the struct must not outlive the room.
    std::vector<engine::Ref<PipeIn>>& pipeIns;
    std::vector<engine::Ref<PipeOut>>& pipeOuts;
    std::vector<engine::Ref<EnemyControl>>& enemies;
    std::vector<engine::Ref<TrapControl>>& traps;
    std::vector<engine::Ref<BoxControl>>& boxControls;
    std::vector<engine::Ref<CoinItem>>& coinItems;
    std::vector<engine::Ref<GiftControl>>& gifts;
    std::vector<engine::Ref<CheckPointControl>>& checkPoints;
    std::vector<engine::Ref<TmpObject>>& tmpObjects;
    engine::Ref<VictoryObject>& victoryObject;
    engine::Ref<MissionControl>& mission;
    engine::Ref<PipeOut>& mainPipeOut;
    engine::Ref<CameraFollow>& cam;
    engine::Ref<BgControl>& bgControl;
    engine::AudioClip& musicBackground;
    float& musicVolume;
    int& totalCoin;
    int& totalScore;
  };
  // Values bind by position, so this list must keep the order of the members above. The compiler
  // would not notice totalCoin and totalScore swapped, as both are int.
  Contents Fill() {
    return {pipeIns, pipeOuts,    enemies,         traps,         boxControls, coinItems,
            gifts,   checkPoints, tmpObjects,      victoryObject, mission,     mainPipeOut,
            cam,     bgControl,   musicBackground, musicVolume,   totalCoin,   totalScore};
  }
  const std::vector<engine::Ref<EnemyControl>>& Enemies() const { return enemies; }
  const std::vector<engine::Ref<CoinItem>>& CoinItems() const { return coinItems; }
  const std::vector<engine::Ref<TmpObject>>& TmpObjects() const { return tmpObjects; }

 private:
  nubo::MapType mapType = nubo::MapType::Mainland;
  engine::Ref<CameraFollow> cam;
  engine::Ref<BgControl> bgControl;
  std::vector<engine::Ref<PipeIn>> pipeIns;
  std::vector<engine::Ref<PipeOut>> pipeOuts;
  std::vector<engine::Ref<EnemyControl>> enemies;
  std::vector<engine::Ref<TrapControl>> traps;
  std::vector<engine::Ref<BoxControl>> boxControls;
  std::vector<engine::Ref<CoinItem>> coinItems;
  std::vector<engine::Ref<GiftControl>> gifts;
  std::vector<engine::Ref<CheckPointControl>> checkPoints;
  std::vector<engine::Ref<TmpObject>> tmpObjects;
  engine::Ref<VictoryObject> victoryObject;
  engine::Ref<MissionControl> mission;
  engine::Ref<PipeOut> mainPipeOut;
  engine::AudioClip musicBackground;
  float musicVolume = 0.5f;
  // LevelControl::Init reads these to sum the level, so they must be filled before it runs.
  int totalCoin = 0, totalScore = 0;
  // This and the two members below are not in Describe; Init sets this one and the first Tiled()
  // call sets the others.
  engine::Ref<LevelControl> levelControl;
  // Mutable, since Tiled() is const and stores its result here.
  mutable engine::Ref<TiledControl> tiled;
  mutable bool tiledLooked = false;
};

}  // namespace nubo
