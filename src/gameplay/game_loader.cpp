/*
 * Drops the old hero and level, starts the resource requests together, polls them once a frame
 * while feeding the loading bar, then builds the new objects under the loader's own object. The
 * Begin calls choose between three coroutines: a full load, skin and gun around a level already
 * placed, or the gun alone. Their completion runs after a failed load too, so the caller has to
 * check the getters for null. Destroyed levels linger until the frame ends, and a list of them
 * keeps the search for a placed level from picking one up.
 */
#include "gameplay/game_loader.h"

#include <algorithm>
#include <initializer_list>

#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/core/log.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"

namespace nubo {

namespace {

/// Progress of a request; a request that was never made counts as done.
float ProgressOf(const engine::ResourceRequest* request) { return request ? request->Progress() : 1.f; }

/// The mean progress of the requests, or -1 once every one is done.
float MeanProgress(std::initializer_list<const engine::ResourceRequest*> requests) {
  // A missing request adds a full 1, so a skin at 0.5, no gun and a level at 0 give 1.5 / 3 = 0.5.
  // The end is read from IsDone and not from the sum, so a mean of 1 can still mean waiting.
  float sum = 0;
  bool done = true;
  for (const auto* request : requests) {
    sum += ProgressOf(request);
    done = done && (!request || request->IsDone());
  }
  return done ? -1.f : sum / static_cast<float>(requests.size());
}

// The bar is looked up again on each call, because it may be destroyed while a coroutine waits.
void SetProgress(const engine::Ref<ILoadingUI>& ui, float fraction) {
  if (ILoadingUI* bar = ui.Get()) bar->SetLoadProcess(fraction);
}

/// Logs a request that brought nothing, with its file and why.
bool Loaded(const char* what, const engine::ResourceRequest* request) {
  if (request && request->Get()) return true;
  engine::Log& log = engine::Engine::Current().Log();
  if (!request)
    log.Errorf("Cannot load the {}: nothing is selected and there is no default", what);
  else
    log.Errorf("Cannot load the {} {}: {}", what, request->Path(), request->Error());
  return false;
}

}  // namespace

void GameLoader::OnCreate() {
  // A default gun without an asset name takes the name of its data reference, before a load asks
  // for it.
  if (defaultGun && defaultGun->AssetName().empty()) defaultGun->SetAssetName(defaultGun.Name());
}

std::shared_ptr<engine::ResourceRequest> GameLoader::GetRequest_Skin() {
  SkinScriptable* skin = UserData::SkinSelect();
  if (!skin) skin = defaultSkin.Get();
  return skin ? skin->LoadAsync_Skin() : nullptr;
}

std::shared_ptr<engine::ResourceRequest> GameLoader::GetRequest_Gun() {
  // gunData switches as soon as the load starts, while gunTemplate follows once the request has
  // brought something.
  gunData = UserData::GunSelect();
  // A rented gun without uses left is not charged: the default gun is loaded in its place.
  if (!gunData || gunData->NumberUsing() <= 0) gunData = defaultGun.Get();
  return gunData ? gunData->LoadAsync_Gun() : nullptr;
}

std::shared_ptr<engine::ResourceRequest> GameLoader::GetRequest_Level() {
  return GameData::LoadSelectLevel();
}

void GameLoader::BeginLoad(engine::Ref<ILoadingUI> loadingUI, Completion onComplete) {
  Destroy_CurrentNubo();
  Destroy_CurrentLevel();
  Run(WaitingForReload_Level(std::move(loadingUI), std::move(onComplete)));
}

void GameLoader::BeginLoad_Test(engine::Ref<ILoadingUI> loadingUI, Completion onComplete) {
  Destroy_CurrentNubo();
  // The old level has to be discarded before the search below: it stays a child until the frame
  // ends and would be found as the placed one.
  if (LevelControl* level = levelControl.Get()) Discard(level->GetObject());
  levelControl.Reset();
  LevelControl* placed = nullptr;
  if (Get_CurrentLevel(placed)) {
    levelControl = placed;
    Run(WaitingForReload(std::move(loadingUI), std::move(onComplete)));
  } else {
    Run(WaitingForReload_Level(std::move(loadingUI), std::move(onComplete)));
  }
}

void GameLoader::BeginLoad_Gun(engine::Ref<ILoadingUI> loadingUI, Completion onComplete) {
  Run(WaitingForReload_Gun(std::move(loadingUI), std::move(onComplete)));
}

// All three requests start before the first wait, so they run side by side. The shared pointers
// live in the coroutine and keep the requests alive across its waits.
engine::Routine GameLoader::WaitingForReload_Level(engine::Ref<ILoadingUI> loadingUI, Completion onComplete) {
  const auto skin = GetRequest_Skin();
  const auto gun = GetRequest_Gun();
  const auto level = GetRequest_Level();
  if (ILoadingUI* bar = loadingUI.Get()) bar->Set_Show();
  SetProgress(loadingUI, 0);
  // The mean turns negative once all requests are done, which ends the loop; if that holds at the
  // first check, no frame is waited.
  for (float mean; (mean = MeanProgress({skin.get(), gun.get(), level.get()})) >= 0;) {
    SetProgress(loadingUI, mean);
    co_await engine::EndOfFrame();
  }
  SetProgress(loadingUI, 1);
  // There is no wait from here to the completion, so hero, templates and level change together.
  // The old level was cleared before the load, so Level() stays null if the new one fails.
  MakeNubo();
  TakeTemplates(skin.get(), gun.get());
  TakeLevel(level.get());
  if (ILoadingUI* bar = loadingUI.Get()) bar->Hide();
  if (onComplete) onComplete();
}

// Runs when a placed level was found: levelControl is already set, so the mean covers two requests
// and no level is built.
engine::Routine GameLoader::WaitingForReload(engine::Ref<ILoadingUI> loadingUI, Completion onComplete) {
  const auto skin = GetRequest_Skin();
  const auto gun = GetRequest_Gun();
  if (ILoadingUI* bar = loadingUI.Get()) bar->Set_Show();
  SetProgress(loadingUI, 0);
  for (float mean; (mean = MeanProgress({skin.get(), gun.get()})) >= 0;) {
    SetProgress(loadingUI, mean);
    co_await engine::EndOfFrame();
  }
  SetProgress(loadingUI, 1);
  MakeNubo();
  TakeTemplates(skin.get(), gun.get());
  if (ILoadingUI* bar = loadingUI.Get()) bar->Hide();
  if (onComplete) onComplete();
}

engine::Routine GameLoader::WaitingForReload_Gun(engine::Ref<ILoadingUI> loadingUI, Completion onComplete) {
  const auto gun = GetRequest_Gun();
  if (ILoadingUI* bar = loadingUI.Get()) bar->Set_Show();
  SetProgress(loadingUI, 0);
  for (float progress; (progress = MeanProgress({gun.get()})) >= 0;) {
    SetProgress(loadingUI, progress);
    co_await engine::EndOfFrame();
  }
  SetProgress(loadingUI, 1);
  // Hero and level are left alone on this path; a failed request keeps the previous gun template.
  if (Loaded("gun", gun.get())) gunTemplate = gun->Get();
  if (ILoadingUI* bar = loadingUI.Get()) bar->Hide();
  if (onComplete) onComplete();
}

// nuboControl is overwritten even on failure, so the old hero must be destroyed first or it would
// stay in the scene with no reference to it.
void GameLoader::MakeNubo() {
  engine::Object* hero = GetEngine().Assets().Prefabs().Instantiate(nuboTemplate, &GetObject());
  nuboControl = hero ? hero->Find<NuboControl>() : nullptr;
  if (hero && !nuboControl) GetEngine().Log().Errorf("The hero template {} has no NuboControl", nuboTemplate);
}

void GameLoader::TakeTemplates(const engine::ResourceRequest* skin, const engine::ResourceRequest* gun) {
  if (Loaded("skin", skin)) nuboSkinTemplate = skin->Get();
  if (Loaded("gun", gun)) gunTemplate = gun->Get();
}

void GameLoader::TakeLevel(const engine::ResourceRequest* level) {
  if (!Loaded("level", level)) return;
  std::string error;
  // Building under the loader's object is what lets the child searches find this level later.
  engine::Object* built = level->Get()->Instantiate(&GetObject(), error);
  if (!built) {
    GetEngine().Log().Errorf("Cannot build the level {}: {}", level->Path(), error);
    return;
  }
  levelControl = built->Find<LevelControl>();
  if (!levelControl) GetEngine().Log().Errorf("The level {} has no LevelControl", level->Path());
}

// Works at once and starts no request; the skin and gun templates of the last load stay in use.
void GameLoader::ReloadNubo() {
  Destroy_CurrentNubo();
  MakeNubo();
}

void GameLoader::ToDefault() {
  Destroy_CurrentNubo();
  Destroy_CurrentLevel();
}

// The reference is cleared right away, so Nubo() is null although the object lasts until the end
// of the frame.
void GameLoader::Destroy_CurrentNubo() {
  if (NuboControl* hero = nuboControl.Get()) hero->GetObject().Destroy();
  nuboControl.Reset();
}

void GameLoader::Destroy_CurrentLevel() {
  if (LevelControl* level = levelControl.Get()) Discard(level->GetObject());
  levelControl.Reset();
  // Catches placed levels that never became the current one. The loop can destroy as it goes
  // because children leave at the end of the frame.
  for (const auto& child : GetObject().Children())
    if (child->Find<LevelControl>()) Discard(*child);
}

// Entries whose object is gone are dropped first, so the list does not grow from load to load.
void GameLoader::Discard(engine::Object& level) {
  // Destruction waits for the end of the frame; until then the object must not be taken for a level.
  std::erase_if(discarded, [](const engine::Ref<engine::Object>& gone) { return !gone; });
  discarded.emplace_back(&level);
  level.Destroy();
}

bool GameLoader::IsDiscarded(const engine::Object& level) const {
  return std::any_of(discarded.begin(), discarded.end(),
                     [&](const engine::Ref<engine::Object>& gone) { return gone.Get() == &level; });
}

// Levels on their way out are skipped, and the out parameter is null whenever the result is false.
bool GameLoader::Get_CurrentLevel(LevelControl*& level) const {
  level = nullptr;
  for (const auto& child : GetObject().Children()) {
    if (child->Destroying() || IsDiscarded(*child)) continue;
    if ((level = child->Find<LevelControl>())) return true;
  }
  return false;
}

}  // namespace nubo
