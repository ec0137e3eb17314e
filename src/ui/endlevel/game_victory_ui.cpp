/*
 * Plays the victory sequence as one timed coroutine, Victory, which blanks the screen, counts the
 * scores up, lights the stars and at last brings the buttons. Show stores the play screen and the
 * end-of-game flag that the click handlers read later, then starts that coroutine beside the
 * menu's own transition. CountUp and Stars run as side routines, and Victory waits for their
 * planned length in seconds, not for their end. The bonus advert runs apart from this sequence and
 * shares only bonusAsked and the bonus button with it.
 */
#include "ui/endlevel/game_victory_ui.h"

#include <cmath>
#include <vector>

#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/core/engine.h"
#include "gameplay/game_play_ui.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"
#include "ui/popups/coming_soon_ui.h"
#include "ui/popups/push_game_ui.h"
#include "ui/popups/rate_ui.h"

namespace nubo {
namespace {

// Takes a reference to any component type and skips an empty one, so the callers need no checks of
// their own.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (part) part->GetObject().SetActive(shown);
}

}  // namespace

void GameVictoryUI::Describe(engine::Fields& fields) {
  fields("pushGameUI", pushGameUI);
  fields("rateUI", rateUI);
  fields("messageUI", messageUI);
  fields("comingSoonUI", comingSoonUI);
  fields("clipScore", clipScore);
  fields("clipStar", clipStar);
  fields("clipStarEnd", clipStarEnd);
  fields("clipScoreEnd", clipScoreEnd);
  fields("imgStar_1", imgStar_1);
  fields("imgStar_2", imgStar_2);
  fields("imgStar_3", imgStar_3);
  fields("spriteStarActive", spriteStarActive);
  fields("spriteStarDeactive", spriteStarDeactive);
  fields("starEffect_1", starEffect_1);
  fields("starEffect_2", starEffect_2);
  fields("starEffect_3", starEffect_3);
  fields("txtScore", txtScore);
  fields("txtHighScore", txtHighScore);
  fields("btnBonus", btnBonus);
  fields("txtBonusCoun", txtBonusCoun);
  fields("bonusCoin", bonusCoin);
  fields("btnReplay", btnReplay);
  fields("btnNextPlay", btnNextPlay);
  fields("btnHome", btnHome);
  fields("animationNubo", animationNubo);
  fields("animIdle", animIdle);
  fields("animVictory", animVictory);
  fields.Handler("OnClick_BonusCoin", [this] { OnClick_BonusCoin(); });
  fields.Handler("OnClick_Replay", [this] { OnClick_Replay(); });
  fields.Handler("OnClick_NextPlay", [this] { OnClick_NextPlay(); });
  fields.Handler("OnClick_Home", [this] { OnClick_Home(); });
}

void GameVictoryUI::Start() {
  if (txtBonusCoun)
    txtBonusCoun->SetText(LocalizedManager::Format(FORMAT_TEXT_BONUS, {std::to_string(bonusCoin)}));
}

// The two delays add up: with `delay` 0 the score sound starts 0.3 + 0.5 = 0.8 seconds after this
// call.
void GameVictoryUI::Show(GamePlayUI* playUI, int score, int highScore, int star, bool isEndGameValue,
                         float delay) {
  gamePlayUI = playUI;
  isEndGame = isEndGameValue;
  bonusAsked = false;
  Run(Victory(score, highScore, star, delay + kRoutineDelay));
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(delay);
}

void GameVictoryUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

// The length is returned even when there is no sound manager, so the steps that wait for it keep
// their timing in silence.
float GameVictoryUI::PlayClip(const engine::AudioClip& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
  return clip.Length();
}

void GameVictoryUI::SetButtonsShown(bool shown) {
  SetShown(btnReplay, shown);
  SetShown(btnHome, shown);
  SetShown(btnNextPlay, shown);
}

engine::Routine GameVictoryUI::Victory(int score, int highScore, int star, float delay) {
  // The high score passed in may be lower than the score just made: 900 and a score of 1200 show
  // 1200 as the best.
  const int best = highScore < score ? score : highScore;
  for (const auto* image : {&imgStar_1, &imgStar_2, &imgStar_3})
    if (*image) (*image)->SetSprite(spriteStarDeactive.Get());
  if (txtScore) txtScore->SetText("");
  if (txtHighScore) txtHighScore->SetText("");
  SetShown(btnBonus, false);
  SetButtonsShown(false);
  if (animationNubo) animationNubo->SetAnimation(0, animIdle, true);
  co_await engine::Seconds(delay + kCountDelay);

  const float countTime = PlayClip(clipScore);
  // Both counts get the same duration, so they end together whatever their targets: over 1.5
  // seconds, 300 climbs by 200 a second and 900 by 600.
  Run(CountUp(txtScore, score, countTime));
  Run(CountUp(txtHighScore, best, countTime));
  co_await engine::Seconds(countTime);

  Run(Stars(star, kStarTime));
  co_await engine::Seconds(kStarTime);

  const float endTime = PlayClip(clipStarEnd);
  // Comes before the other buttons, while the closing star sound plays. It stays hidden if the
  // bonus has been asked for since Show cleared the flag.
  if (!bonusAsked) SetShown(btnBonus, true);
  co_await engine::Seconds(endTime);

  PlayClip(clipScoreEnd);
  if (animationNubo) {
    animationNubo->SetAnimation(0, animVictory, true);
    animationNubo->GetObject().SetActive(true);
  }
  co_await engine::Seconds(kCheerTime);

  SetButtonsShown(true);
  SetShown(animationNubo, true);
  // At most one popup opens. The rating goes first, and the promoted game is asked about only when
  // no rating is due.
  if (rateUI && rateUI->CheckShow())
    rateUI->Show();
  else if (pushGameUI && pushGameUI->CheckShow())
    pushGameUI->Show(GameData::LevelSelect());
}

// The reference is taken by value because the coroutine outlives the call that starts it. A zero
// target or duration is written at once, which also keeps the division by `time` below defined.
engine::Routine GameVictoryUI::CountUp(engine::Ref<engine::UiText> text, int target, float time) {
  if (target == 0 || time <= 0) {
    if (text) text->SetText(std::to_string(target));
    co_return;
  }
  float value = 0;
  while (true) {
    co_await engine::EndOfFrame();
    // Checked again after each wait, since the text may have gone while the routine slept.
    if (!text) co_return;
    // Frame time sets the step, so the speed does not depend on the frame rate: 90 over 2 seconds
    // adds 45 a second, and a frame of 0.1 seconds adds 4.5, shown rounded up as 5.
    value += static_cast<float>(target) / time * GetEngine().GetTime().deltaTime;
    if (value >= static_cast<float>(target)) {
      // Written from the integer and not from the running sum, so the final number carries no
      // rounding error.
      text->SetText(std::to_string(target));
      co_return;
    }
    text->SetText(std::to_string(static_cast<long>(std::ceil(value))));
  }
}

// Dividing by star + 1 leaves a gap before the first star and after the last: over 2 seconds,
// three stars light at 0.5, 1 and 1.5, and a single one at 1. A count outside 1 to 3 lights none.
std::vector<float> GameVictoryUI::StarTimes(int star, float time) {
  if (star < 1 || star > 3) return {};
  std::vector<float> times;
  for (int i = 1; i <= star; ++i)
    times.push_back(time * static_cast<float>(i) / static_cast<float>(star + 1));
  return times;
}

engine::Routine GameVictoryUI::Stars(int star, float time) {
  float elapsed = 0;
  int index = 0;
  for (float at : StarTimes(star, time)) {
    // The times count from the start of the step, so only the difference from the last star is
    // waited for.
    co_await engine::Seconds(at - elapsed);
    elapsed = at;
    LightStar(index++);
  }
}

// `index` must be 0 to 2 and is not checked here; Stars keeps to that because StarTimes gives at
// most three times.
void GameVictoryUI::LightStar(int index) {
  const engine::Ref<engine::Image>* images[] = {&imgStar_1, &imgStar_2, &imgStar_3};
  const engine::Ref<StarBurst>* effects[] = {&starEffect_1, &starEffect_2, &starEffect_3};
  PlayClip(clipStar);
  if (*images[index]) (*images[index])->SetSprite(spriteStarActive.Get());
  if (*effects[index]) (*effects[index])->Play();
}

void GameVictoryUI::OnClick_BonusCoin() {
  if (!ScreenClick(*this, menuAnim) || bonusAsked) return;
  // One advert at a time, and one payment: a second tap while it runs asks for nothing.
  bonusAsked = true;
  // The flag has to be set before this call: if the result came back at once as a failure, setting
  // it afterwards would lock the button.
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect(),
                                     {*this, [this](bool isSuccess) { OnComplete_RewardAds(isSuccess); }});
}

// A failed advert frees the flag and leaves the button in place for another try. After a success
// the flag stays set, so the coins are paid once until the next Show.
void GameVictoryUI::OnComplete_RewardAds(bool isSuccess) {
  if (!isSuccess) {
    bonusAsked = false;
    return;
  }
  UserData::AddCoin(bonusCoin);
  SetShown(btnBonus, false);
  if (messageUI) messageUI->Show_GetCoin(bonusCoin);
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, bonusCoin, LOG_WHERE,
                          GameData::LevelSelect());
}

void GameVictoryUI::OnClick_Replay() {
  if (!ScreenClick(*this, menuAnim)) return;
  // At the end of the game the selected level is left as it is.
  if (!isEndGame) GameData::Level_Pre();
  if (gamePlayUI) gamePlayUI->GameControl_Replay();
  Hide();
}

void GameVictoryUI::OnClick_NextPlay() {
  if (!ScreenClick(*this, menuAnim)) return;
  // The screen stays open under the popup, so replay and home can still be chosen.
  if (isEndGame) {
    if (comingSoonUI) comingSoonUI->Show();
    return;
  }
  if (gamePlayUI) gamePlayUI->GameControl_NextPlay();
  Hide();
}

void GameVictoryUI::OnClick_Home() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (gamePlayUI) gamePlayUI->GoTo_Home();
  Hide();
}

}  // namespace nubo
