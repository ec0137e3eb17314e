/*
 * Lends out coin bodies during play and takes them back as spares. Startup opens the pool and
 * ToDefault closes it; in between, CreateCoin reuses a spare or builds one from the template.
 * Bodies in use are listed in activeCoins until they come back through Pooling_Destroy.
 */
#include "gameplay/objects/coin_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/game_control.h"
#include "gameplay/objects/coin_animation.h"

namespace nubo {

using CoinManagerSingleton = engine::Singleton<CoinManager>;

CoinManager* CoinManager::Instance() { return CoinManagerSingleton::Get(); }

void CoinManager::OnCreate() {
  if (CoinManagerSingleton::ClaimFirst(*this)) trashCoins.Start(timePooling);
}

void CoinManager::OnDestroy() { CoinManagerSingleton::ReleaseIfSelf(*this); }

void CoinManager::Update() { trashCoins.Trim(GetEngine().GetTime().deltaTime, timePooling); }

CoinAnimation* CoinManager::OnCreate_Coin(int coin, int score, engine::Vec2 position) {
  CoinManager* manager = Instance();
  return manager ? manager->CreateCoin(coin, score, position) : nullptr;
}

void CoinManager::Startup(nubo::GameControl& control) {
  gameControl = &control;
  isGamePlaying = true;
}

void CoinManager::ToDefault() {
  isGamePlaying = false;
  // Iterates over a copy, because Set_Destroy calls back into Pooling_Destroy, which erases from
  // activeCoins and would invalidate the loop's iterators.
  const auto handedOut = activeCoins;
  for (const auto& coin : handedOut)
    if (coin) coin->Set_Destroy();
  // Drops references that were already empty and so were skipped by the loop.
  activeCoins.clear();
}

CoinAnimation* CoinManager::CreateCoin(int coin, int score, engine::Vec2 position) {
  if (!isGamePlaying) return nullptr;
  CoinAnimation* body = trashCoins.TakeOldest();
  if (!body) {
    engine::Object* copy = GetEngine().Assets().Prefabs().Instantiate(coinTemplate, &GetObject());
    body = copy ? copy->Find<CoinAnimation>() : nullptr;
    if (!body) {
      if (copy) {
        GetEngine().Log().Errorf("{}: the coin template {} has no CoinAnimation", GetObject().Path(),
                                 coinTemplate);
        copy->Destroy();
      }
      return nullptr;
    }
  }
  // Init runs before activation, so a reused body never shows at its old place or with its old
  // reward.
  body->Init(*this, coin, score, position);
  body->GetObject().SetActive(true);
  activeCoins.emplace_back(body);
  return body;
}

// Finds the body by its InstanceID, which Init must have set. A body that isn't in the list is
// still given to the spares.
void CoinManager::Pooling_Destroy(CoinAnimation& coin) {
  auto found = std::find_if(activeCoins.begin(), activeCoins.end(), [&](const engine::Ref<CoinAnimation>& c) {
    return c && c->InstanceID() == coin.InstanceID();
  });
  if (found != activeCoins.end()) activeCoins.erase(found);
  trashCoins.Give(coin, maxPooling);
}

}  // namespace nubo
