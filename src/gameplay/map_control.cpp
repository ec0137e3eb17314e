/*
 * Runs one room from set-up to leaving. Init ties the room to its level and hands the room to its
 * camera, placed objects and tile grid. Startup then starts the music, makes the camera follow the
 * hero and activates the object; Deactive undoes the last two and leaves the music as it is. Empty
 * references are skipped throughout.
 */
#include "gameplay/map_control.h"

#include "gameplay/bg_control.h"
#include "gameplay/camera_follow.h"
#include "gameplay/enemy_control.h"
#include "gameplay/level_control.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/gift/gift_control.h"
#include "gameplay/objects/mission/mission_control.h"
#include "gameplay/objects/mission/victory_object.h"
#include "gameplay/objects/pipe/check_point_control.h"
#include "gameplay/objects/pipe/pipe_in.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/traps/trap_control.h"
#include "gameplay/tiled_control.h"
#include "gameplay/tmp_object.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void MapControl::Describe(engine::Fields& fields) {
  fields("mapType", mapType);
  fields("cam", cam);
  fields("bgControl", bgControl);
  fields("pipeIns", pipeIns);
  fields("pipeOuts", pipeOuts);
  fields("enemies", enemies);
  fields("traps", traps);
  fields("boxControls", boxControls);
  fields("coinItems", coinItems);
  fields("gifts", gifts);
  fields("checkPoints", checkPoints);
  fields("tmpObjects", tmpObjects);
  fields("victoryObject", victoryObject);
  fields("mission", mission);
  fields("mainPipeOut", mainPipeOut);
  fields("musicBackground", musicBackground);
  fields("musicVolume", musicVolume);
  fields("totalCoin", totalCoin);
  fields("totalScore", totalScore);
}

TiledControl* MapControl::Tiled() const {
  // The flag also remembers a search that found nothing, so a grid added after the first call is
  // not seen.
  if (!tiledLooked) {
    tiled = Find<TiledControl>();
    tiledLooked = true;
  }
  return tiled.Get();
}

nubo::GameControl* MapControl::GameControl() const {
  const LevelControl* level = levelControl.Get();
  return level ? level->GameControl() : nullptr;
}

void MapControl::Init(LevelControl& level, bool isActive) {
  // Set first, so that Level() and GameControl() already answer during the Init calls below.
  levelControl = &level;
  if (GetObject().ActiveSelf() != isActive) GetObject().SetActive(isActive);
  if (auto* camera = cam.Get()) camera->Init(*this, bgControl.Get());
  for (const auto& pipe : pipeIns)
    if (pipe) pipe->SetMap(this);
  for (const auto& pipe : pipeOuts)
    if (pipe) pipe->SetMap(this);
  for (const auto& enemy : enemies)
    if (enemy) enemy->Init(*this);
  for (const auto& trap : traps)
    if (trap) trap->Init(*this);
  for (const auto& box : boxControls)
    if (box) box->SetMap(this);
  for (const auto& coin : coinItems)
    if (coin) coin->Init(*this);
  for (const auto& gift : gifts)
    if (gift) gift->Init(*this);
  for (const auto& point : checkPoints)
    if (point) point->Init(*this);
  for (const auto& trick : tmpObjects)
    if (trick) trick->Init(*this);
  // The mission may be null here; the victory object gets the pointer as it is.
  if (auto* victory = victoryObject.Get()) victory->Init(*this, mission.Get());
  // The grid comes last, once the placed objects have had their calls.
  if (auto* grid = Tiled()) grid->Init(*this);
}

void MapControl::Startup(NuboControl& nubo) {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetisMusicLoop(true);
    // Loop and volume are set before the clip is played. Without a sound manager the room still
    // opens.
    sound->SetMusicVolume(musicVolume);
    sound->Background_Play(musicBackground);
  }
  if (auto* camera = cam.Get()) camera->Set_Follow(nubo);
  GetObject().SetActive(true);
}

void MapControl::Deactive() {
  if (auto* camera = cam.Get()) camera->Set_UnFollow();
  GetObject().SetActive(false);
}

void MapControl::OnRecuse_Nubo() {
  // Only tmpObjects get this call; the other lists are left alone. LevelControl passes it to its
  // rooms whether they are active or not.
  for (const auto& trick : tmpObjects)
    if (trick) trick->OnRecuse_Nubo();
}

}  // namespace nubo
