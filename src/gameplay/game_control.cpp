/*
 * Runs a level play from load to result. Replay resets the pools and asks the loader for the
 * level; OnComplete_LoadGame then checks the parts, initialises the level and starts the hero with
 * two callbacks, followed by the managers, the properties and the screen. Those callbacks lead to
 * OnNubo_Victory or OnNubo_Over, which end the play on the properties before reading results from
 * them. After a defeat, OnNubo_Rescue can start a reloaded hero in the same level.
 */
#include "gameplay/game_control.h"

#include "data/game_data.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/game_loader.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/objects/pipe/check_point_manager.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "services/log_manager.h"
#include "toolkit/owned_call.h"

namespace nubo {

namespace {

/// The level record's number and status of the selected level, or false when none is selected.
bool SelectedRecord(bool won, int& level, PassLevelStatus& status) {
  LevelData* selected = GameData::LD_Select();
  if (!selected) return false;
  // The selection counts from 0 and the logged number from 1: selection 4 is logged as level 5.
  level = GameData::LevelSelect() + 1;
  // Has to be read before Level_Complete records a win, or a first pass could be logged as a
  // repass.
  const bool completedBefore = selected->NumberComplete() > 0;
  if (won)
    status = completedBefore ? PassLevelStatus::Repass : PassLevelStatus::Pass;
  else
    status = completedBefore ? PassLevelStatus::FailAfterPassed : PassLevelStatus::Fail;
  return true;
}

}  // namespace

void GameControl::Describe(engine::Fields& fields) {
  fields("gameProperties", gameProperties);
  fields("gameLoader", gameLoader);
  fields("gamePlayUI", gamePlayUI);
  fields("coinManager", coinManager);
  fields("itemManager", itemManager);
  fields("checkPointManager", checkPointManager);
}

void GameControl::OnCreate() { engine::Singleton<GameControl>::ClaimFirst(*this); }

void GameControl::OnDestroy() { engine::Singleton<GameControl>::ReleaseIfSelf(*this); }

GameControl* GameControl::Instance() { return engine::Singleton<GameControl>::Get(); }

NuboControl* GameControl::Nubo() const { return gameLoader ? gameLoader->Nubo() : nullptr; }

LevelControl* GameControl::Level() const { return gameLoader ? gameLoader->Level() : nullptr; }

int GameControl::StarsFor(int score, int totalScore, float scoreStar_2, float scoreStar_3) {
  // With a total of 1000 and fractions 0.5 and 0.75, a score of 750 gives 3, 500 gives 2 and 499
  // gives 1. The third star is tested first, because a score that earns it normally reaches the
  // lower fraction as well. A total of 0 gives 3 stars for any score from 0 up.
  const auto reaches = [&](float fraction) {
    return static_cast<float>(score) >= fraction * static_cast<float>(totalScore);
  };
  if (reaches(scoreStar_3)) return 3;
  if (reaches(scoreStar_2)) return 2;
  return 1;
}

NuboCallback<> GameControl::VictoryCallback() {
  return NuboControl::VictoryCall(*this, [this] { OnNubo_Victory(); });
}

NuboCallback<OverState> GameControl::OverCallback() {
  return NuboControl::OverCall(*this, [this](OverState overState) { OnNubo_Over(overState); });
}

// Leaves the loader alone, unlike ToDefault, because both callers go on to load through it.
void GameControl::ResetPools() {
  if (itemManager) itemManager->ToDefault();
  if (coinManager) coinManager->ToDefault();
  if (checkPointManager) checkPointManager->ToDefault();
}

void GameControl::Replay() {
  if (gamePlayUI) gamePlayUI->Hide();
  ResetPools();
  if (!gameLoader) return;
  gameLoader->BeginLoad(gamePlayUI ? gamePlayUI->LoadingUI() : nullptr,
                        OwnedCall(*this, [this] { OnComplete_LoadGame(); }));
}

void GameControl::Startup() {
  if (gamePlayUI) gamePlayUI->Hide();
  ResetPools();
  if (!gameLoader) return;
  gameLoader->BeginLoad_Test(gamePlayUI ? gamePlayUI->LoadingUI() : nullptr,
                             OwnedCall(*this, [this] { OnComplete_LoadGame(); }));
}

void GameControl::LeaveBroken(const char* what) {
  GetEngine().Log().Errorf("The level cannot start without its {}; back to {}", what, kHomeScene);
  ToDefault();
  GetEngine().Assets().LoadSceneAsync(kHomeScene);
}

void GameControl::OnComplete_LoadGame() {
  LevelControl* level = Level();
  NuboControl* hero = Nubo();
  // All four parts are checked before any of them is started, so a failed load does not leave a
  // half-started level. Level() is null without a loader, so past this line gameLoader is known to
  // be set.
  if (!level) return LeaveBroken("level");
  if (!hero) return LeaveBroken("hero");
  if (!gameLoader->NuboSkinTemplate()) return LeaveBroken("skin");
  if (!gameLoader->GunTemplate()) return LeaveBroken("gun");
  level->Init(this);
  // The last argument is the hero's protection time: none at a normal start, kRescueDefend after a
  // rescue.
  hero->Startup(gameProperties.Get(), gameLoader->NuboSkinTemplate(), gameLoader->GunTemplate(),
                gameLoader->GunData(), VictoryCallback(), OverCallback(), 0);
  if (PipeOut* start = level->PipeStart()) start->PipeAction(*hero);
  if (itemManager) itemManager->Startup(*this);
  if (coinManager) coinManager->Startup(*this);
  if (gameProperties) gameProperties->Game_Start(this, hero, level->Time());
  if (gamePlayUI) gamePlayUI->Show(this, gameProperties.Get(), kShowDelay);
}

void GameControl::OnNubo_Victory() {
  nubo::GameProperties* properties = gameProperties.Get();
  // Without properties there is no score to store, so such a win is neither counted nor shown.
  if (!properties) return;
  ++victories;
  properties->Game_End();
  const float playtime = properties->PlayTime();
  const int coin = properties->CurrentCoin();
  const int score = properties->CurrentScore();
  const LevelControl* level = Level();
  const int star =
      level ? StarsFor(score, level->TotalScore(), level->ScoreStar_2(), level->ScoreStar_3()) : 1;
  const bool isEndGame = GameData::IsEndGame();
  // The level number, the status and the old records are taken before Level_Complete and
  // Level_Next. Read after them, they could describe the new result or the next level, and the
  // screen would have no earlier best to compare with.
  int levelNumber = 0, highScore = 0, highCoin = 0;
  PassLevelStatus status = PassLevelStatus::None;
  const bool logged = SelectedRecord(true, levelNumber, status);
  if (logged) {
    // LD_Select() is not null here: SelectedRecord returns true only after finding the selected
    // level.
    highScore = GameData::LD_Select()->HighScore();
    highCoin = GameData::LD_Select()->HighCoin();
  }
  GameData::Level_Complete(star, score, coin);
  GameData::Level_Next();
  if (gamePlayUI) gamePlayUI->OnGameState_Victory(score, highScore, coin, highCoin, star, isEndGame);
  if (logged)
    LogManager::LogLevel(levelNumber, LevelDifficulty::Normal, static_cast<int>(playtime), status, GAME_MORE);
}

void GameControl::OnNubo_Over(OverState overState) {
  nubo::GameProperties* properties = gameProperties.Get();
  // Unlike a victory, a defeat is still reported without properties; its play time is then logged
  // as 0.
  if (properties) properties->Game_End();
  int levelNumber = 0;
  PassLevelStatus status = PassLevelStatus::None;
  const bool logged = SelectedRecord(false, levelNumber, status);
  // Running out of time rules out a rescue, whatever the checkpoint manager allows.
  const bool ieRescue =
      checkPointManager && checkPointManager->EnableRescue() && overState != OverState::TimeOut;
  if (gamePlayUI) gamePlayUI->OnGameState_Over(overState, ieRescue);
  if (logged) {
    const int playtime = properties ? static_cast<int>(properties->PlayTime()) : 0;
    LogManager::LogLevel(levelNumber, LevelDifficulty::Normal, playtime, status, GAME_MORE);
  }
}

void GameControl::OnNubo_Rescue() {
  if (!gameLoader) return;
  gameLoader->ReloadNubo();
  // Fetched after ReloadNubo, so that the reloaded hero is the one started, placed at the
  // checkpoint and given to the properties.
  NuboControl* hero = Nubo();
  if (!hero) return;
  hero->Startup(gameProperties.Get(), gameLoader->NuboSkinTemplate(), gameLoader->GunTemplate(),
                gameLoader->GunData(), VictoryCallback(), OverCallback(), kRescueDefend);
  if (checkPointManager) checkPointManager->OnNubo_Rescue(*hero);
  if (gameProperties) gameProperties->Game_Rescue(hero);
  if (LevelControl* level = Level()) level->OnRecuse_Nubo();
}

void GameControl::OnChange_Gun() {
  if (!gameLoader) return;
  // The hero keeps the current gun during the wait; OnComplete_LoadGun fits the new one when the
  // load reports back.
  gameLoader->Run(gameLoader->WaitingForReload_Gun(gamePlayUI ? gamePlayUI->LoadingUI() : nullptr,
                                                   OwnedCall(*this, [this] { OnComplete_LoadGun(); })));
}

void GameControl::OnComplete_LoadGun() {
  // The template and data are read here, not when the change began, so they are the ones the
  // finished load left in the loader. If the hero has gone by then, only the screen is updated.
  if (NuboControl* hero = Nubo()) hero->SetGun(gameLoader->GunTemplate(), gameLoader->GunData());
  if (gamePlayUI) gamePlayUI->OnChange_Nubogun();
}

// Covers the loader as well as the pools; LeaveBroken relies on this before it asks for the home
// scene.
void GameControl::ToDefault() {
  if (itemManager) itemManager->ToDefault();
  if (coinManager) coinManager->ToDefault();
  if (gameLoader) gameLoader->ToDefault();
  if (checkPointManager) checkPointManager->ToDefault();
}

}  // namespace nubo
