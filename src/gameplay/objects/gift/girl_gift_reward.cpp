/*
 * Chooses the gift girl's surprise and plays the panel that reveals it. RandomReward starts a
 * coroutine that cycles the icons, then either settles on the fixed coins of a failed advert or
 * asks PickReward. That narrows the table with UsefulRows and draws by weight in PickRow, both
 * working on copies so the table keeps its rows. The outcome is shown first and then handed to the
 * callback; nothing is paid out here.
 */
#include "gameplay/objects/gift/girl_gift_reward.h"

#include <algorithm>
#include <cmath>

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/gift/gift_control.h"
#include "toolkit/localized/text_pattern.h"

namespace nubo {

namespace {

/// The share of the whole that the weighted pick gives 100 points.
constexpr float kPickScale = 100;

}  // namespace

int GirlGiftRewardData::RandomValue(engine::Random& random) const { return random.Range(min, max); }

std::string GirlGiftRewardData::Name() const {
  char ratioText[32];
  // %g drops trailing zeros, so a Coin row reads "Coin: 30" for a ratio of 30 and "Coin: 12.5" for
  // 12.5.
  std::snprintf(ratioText, sizeof ratioText, "%g", ratio);
  return FormatPattern(FORMAT_NAME, {EnumNames(type)[static_cast<int>(type)], ratioText});
}

void GirlGiftReward::Describe(engine::Fields& fields) {
  fields("rewardDatas", rewardDatas);
  fields("imgSuper", imgSuper);
  fields("imgGun", imgGun);
  fields("imgMega", imgMega);
  fields("imgCoin", imgCoin);
  fields("txtCoin", txtCoin);
  fields("noAdsReward_Coin", noAdsReward_Coin);
}

// Weights play no part: a Coin row with ratio 0 still counts, while noAdsReward_Coin does not.
int GirlGiftReward::MaxRewardCoin() const {
  int most = 0;
  for (const GirlGiftRewardData& row : rewardDatas)
    if (row.Type() == GirlGiftRewardType::Coin) most = std::max(most, row.Max());
  return most;
}

engine::Image* GirlGiftReward::Icon(GirlGiftRewardType type) const {
  switch (type) {
    case GirlGiftRewardType::Super:
      return imgSuper.Get();
    case GirlGiftRewardType::Gun:
      return imgGun.Get();
    case GirlGiftRewardType::Mega:
      return imgMega.Get();
    case GirlGiftRewardType::Coin:
      return imgCoin.Get();
  }
  return nullptr;
}

// An index outside 0 to 3 matches no icon and so hides them all, which is what -1 is used for.
void GirlGiftReward::ShowOnly(int icon) {
  for (int i = 0; i < 4; ++i)
    if (engine::Image* image = Icon(static_cast<GirlGiftRewardType>(i)))
      image->GetObject().SetActive(i == icon);
}

// Leaves the other icons as they are, so the caller must have hidden them before.
void GirlGiftReward::ShowCoin(int coin) {
  if (engine::Image* image = imgCoin.Get()) image->GetObject().SetActive(true);
  if (engine::UiText* text = txtCoin.Get()) text->SetText(FormatPattern(FORMAT_COIN, {std::to_string(coin)}));
}

std::vector<GirlGiftRewardData> GirlGiftReward::UsefulRows(const NuboControl& nubo) const {
  const NuboPropeties* body = nubo.GetNuboPropeties();
  const GameProperties* properties = nubo.GetGameProperties();
  // A hero without body properties counts as small, which drops both the Gun and the Mega rows.
  const bool mini = !body || body->GetBodyState() == BodyState::Mini;
  const bool super = body && body->GetBodyState() == BodyState::Super;
  const bool freeFire = properties && properties->GunFreeFire();
  // LevelSelect counts from 0, so the value 0 is the first level and offers no Coin rows.
  const bool firstLevel = GameData::LevelSelect() + 1 == 1;
  std::vector<GirlGiftRewardData> rows = rewardDatas;
  std::erase_if(rows, [&](const GirlGiftRewardData& row) {
    switch (row.Type()) {
      case GirlGiftRewardType::Coin:
        return firstLevel;
      case GirlGiftRewardType::Super:
        return super;
      case GirlGiftRewardType::Gun:
        return mini || freeFire;
      case GirlGiftRewardType::Mega:
        return mini || nubo.IsMega();
    }
    return false;
  });
  return rows;
}

bool GirlGiftReward::PickRow(std::vector<GirlGiftRewardData> rows, engine::Random& random,
                             GirlGiftRewardData& row) {
  // Dropping rows without weight keeps the total above zero for the division below.
  std::erase_if(rows, [](const GirlGiftRewardData& r) { return r.Ratio() <= 0; });
  if (rows.empty()) return false;
  if (rows.size() == 1) {
    row = rows.front();
    return true;
  }
  float total = 0;
  for (const GirlGiftRewardData& r : rows) total += r.Ratio();
  float point = static_cast<float>(random.Range(0, static_cast<int>(kPickScale)));
  // Walks the rows, taking each share off the point until it falls inside one. With ratios 1 and 3
  // the shares are 25 and 75: point 10 takes the first row, while point 40 becomes 15 and takes
  // the second.
  for (const GirlGiftRewardData& r : rows) {
    const float share = kPickScale * r.Ratio() / total;
    if (point < share) {
      row = r;
      return true;
    }
    point -= share;
  }
  // Reached if rounding leaves the shares adding up to slightly less than the point needs; the
  // last row then takes it.
  row = rows.back();
  return true;
}

GirlGiftPick GirlGiftReward::PickReward(const NuboControl& nubo, engine::Random& random) const {
  GirlGiftRewardData row;
  if (PickRow(UsefulRows(nubo), random, row)) {
    if (row.Type() != GirlGiftRewardType::Coin) return {row.Type(), 0};
    return {GirlGiftRewardType::Coin, row.RandomValue(random)};
  }
  // Nothing would help now: coins still close the panel, from the table's own Coin row if it has one.
  auto coinRow = std::find_if(rewardDatas.begin(), rewardDatas.end(), [](const GirlGiftRewardData& r) {
    return r.Type() == GirlGiftRewardType::Coin;
  });
  // The first Coin row serves even with ratio 0, or on the first level, where UsefulRows had
  // removed it.
  if (coinRow != rewardDatas.end()) return {GirlGiftRewardType::Coin, coinRow->RandomValue(random)};
  return {GirlGiftRewardType::Coin, noAdsReward_Coin};
}

void GirlGiftReward::RandomReward(NuboControl& nubo, bool isSuccess,
                                  engine::OwnedCallback<GirlGiftPick> onPicked) {
  Run(IE_RandomReward(&nubo, isSuccess, std::move(onPicked)));
}

engine::Routine GirlGiftReward::IE_RandomReward(engine::Ref<NuboControl> nubo, bool isSuccess,
                                                engine::OwnedCallback<GirlGiftPick> onPicked) {
  // Done before the cycle, because the gun icon already appears in its second step.
  if (const NuboControl* hero = nubo.Get()) {
    const NuboGun* gun = hero->GetNuboGun();
    SetIconSprite(imgGun.Get(), gun ? gun->Icon() : std::string());
  }
  if (engine::UiText* text = txtCoin.Get()) text->SetText("");

  // 2 / 0.05 gives 40 steps, ten for each icon. Rounding keeps the last step if the float quotient
  // lands just under 40.
  const int steps = static_cast<int>(std::lround(CYCLE_TIME / CYCLE_STEP));
  for (int step = 0; step < steps; ++step) {
    ShowOnly(step % 4);
    co_await engine::Seconds(CYCLE_STEP);
  }

  // The last step, 39, has index 3, so the coin icon is the one left on and nothing needs hiding
  // here.
  if (!isSuccess) {
    ShowCoin(noAdsReward_Coin);
    onPicked({GirlGiftRewardType::Coin, noAdsReward_Coin});
    co_return;
  }
  // Clears the coin icon left by the cycle, which would otherwise stay beside an item's icon.
  ShowOnly(-1);
  // The hero may have gone during the two seconds, so he is looked up again. The pick goes by his
  // state now, not when the panel started.
  const NuboControl* hero = nubo.Get();
  const GirlGiftPick pick = hero ? PickReward(*hero, GetEngine().GameRandom())
                                 : GirlGiftPick{GirlGiftRewardType::Coin, noAdsReward_Coin};
  if (pick.type == GirlGiftRewardType::Coin)
    ShowCoin(pick.coin);
  else if (engine::Image* image = Icon(pick.type))
    image->GetObject().SetActive(true);
  onPicked(pick);
}

}  // namespace nubo
