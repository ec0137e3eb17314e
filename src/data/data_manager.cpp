/*
 * Gives the other data classes one DataManager through which to reach the game, setting, user and
 * daily data, and one source of the current time. The first copy claims the singleton and turns
 * persistent. The sound and music switches read as on until something else is stored.
 */
#include "data/data_manager.h"

#include "data/daily_challenge_data.h"
#include "data/game_data.h"
#include "data/store.h"
#include "data/user_data.h"

namespace nubo {

void DataManager::Describe(engine::Fields& f) {
  f("gameData", gameData);
  f("gameSetting", gameSetting);
  f("userData", userData);
  f("dailyGift", dailyGift);
}

void DataManager::OnCreate() {
  // A later copy stops here and is not made persistent, so it goes with its scene.
  if (!engine::Singleton<DataManager>::ClaimFirst(*this)) return;
  GetObject().SetPersistent(true);
  // Frames are fixed at 60 a second by the engine, so there is no frame rate to set here.
}

void DataManager::OnDestroy() { engine::Singleton<DataManager>::ReleaseIfSelf(*this); }

DataManager* DataManager::Instance() { return engine::Singleton<DataManager>::Get(); }

engine::DateTime DataManager::DateTimeNow() { return engine::Engine::Current().Clock().Now(); }

bool GameSetting::IsSound() { return store::GetFlag(KEY_Sound, true); }
void GameSetting::SetIsSound(bool on) { store::SetFlag(KEY_Sound, on); }
bool GameSetting::IsMusic() { return store::GetFlag(KEY_MUSIC, true); }
void GameSetting::SetIsMusic(bool on) { store::SetFlag(KEY_MUSIC, on); }

}  // namespace nubo
