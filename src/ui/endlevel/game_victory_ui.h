#pragma once
/// The victory screen: the score counted up, the stars lit, bonus coins for an advert, then replay,
/// next level and home.

#include <string>
#include <vector>

#include "engine/anim/ui_skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"
#include "ui/endlevel/star_burst.h"
#include "ui/frame/message_ui.h"

namespace nubo {

class ComingSoonUI;
class GamePlayUI;
class PushGameUI;
class RateUI;

/// The last screen of a won level; at its end it may open the rating or the promoted-game popup.
class GameVictoryUI final : public engine::Component {
 public:
  static constexpr const char* FORMAT_TEXT_BONUS = "+{0}";
  static constexpr const char* LOG_WHERE = "GameVictoryUI";
  /// Seconds the routine starts after the screen, and the pause before the score counts.
  static constexpr float kRoutineDelay = 0.3f;
  static constexpr float kCountDelay = 0.5f;
  /// The stars light over this many seconds; the hero cheers this long before the buttons come.
  static constexpr float kStarTime = 2;
  static constexpr float kCheerTime = 1;

  void Describe(engine::Fields& fields) override;
  void Start() override;

  void Show(GamePlayUI* gamePlayUI, int score, int highScore, int star, bool isEndGame, float delay);
  void Hide();
  void OnClick_BonusCoin();
  void OnComplete_RewardAds(bool isSuccess);
  void OnClick_Replay();
  void OnClick_NextPlay();
  void OnClick_Home();

  /// The seconds after the start of the star step at which each star lights, for `star` stars.
  static std::vector<float> StarTimes(int star, float time);

 private:
  engine::Routine Victory(int score, int highScore, int star, float delay);
  engine::Routine CountUp(engine::Ref<engine::UiText> text, int target, float time);
  engine::Routine Stars(int star, float time);
  void LightStar(int index);
  float PlayClip(const engine::AudioClip& clip);
  void SetButtonsShown(bool shown);

  engine::Ref<PushGameUI> pushGameUI;
  engine::Ref<RateUI> rateUI;
  engine::Ref<MessageUI> messageUI;
  engine::Ref<ComingSoonUI> comingSoonUI;
  engine::AudioClip clipScore, clipStar, clipStarEnd, clipScoreEnd;
  engine::Ref<engine::Image> imgStar_1, imgStar_2, imgStar_3;
  engine::SpriteRef spriteStarActive, spriteStarDeactive;
  engine::Ref<StarBurst> starEffect_1, starEffect_2, starEffect_3;
  engine::Ref<engine::UiText> txtScore, txtHighScore;
  engine::Ref<engine::Button> btnBonus;
  engine::Ref<engine::UiText> txtBonusCoun;
  int bonusCoin = 0;
  engine::Ref<engine::Button> btnReplay, btnNextPlay, btnHome;
  engine::Ref<engine::UiSkeleton> animationNubo;
  std::string animIdle = "idle", animVictory = "win";
  engine::Ref<MenuControl> menuAnim;

  engine::Ref<GamePlayUI> gamePlayUI;
  bool isEndGame = false;
  bool bonusAsked = false;  // an advert for the bonus is under way or has paid
};

}  // namespace nubo
