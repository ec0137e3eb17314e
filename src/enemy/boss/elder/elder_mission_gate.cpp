/*
 * Plays the victory scene at the gate as one routine: the gate opens, the princess fades in, walks
 * to the hero and kisses him, and the mission is completed. The hero may disappear during a wait,
 * so he is tested after each one. She is optional, and without her the fixed waits still run.
 */
#include "enemy/boss/elder/elder_mission_gate.h"

#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo::ElderNubo {

void MissionGate::OnCreate() {
  nubo::MissionGate::OnCreate();
  if (princess) princess->GetObject().SetActive(false);
}

engine::Routine MissionGate::AnimationVictory(engine::Ref<NuboControl> nubo) {
  Gate_Open();
  co_await engine::Seconds(kOpen);
  if (!nubo) co_return;

  engine::Ref<PrincessControl> her = princess;
  engine::Vec2 target;
  if (her) {
    // Transparency, place and size are set while she is still inactive, so she is not seen at full
    // strength or in the wrong spot before the fade.
    her->SetColor_Alpha(0);
    her->SetPosition(GatePosition());
    const NuboPropeties* props = nubo->GetNuboPropeties();
    if (props && props->GetBodyState() == BodyState::Super)
      her->SetScale_Max();
    else
      her->SetScale_Min();
    // She comes out facing him, and stops a little short of him, on her side.
    const float heroX = nubo->Position().x;
    const bool heroLeft = heroX < her->Position().x;
    her->SetDirection(heroLeft ? DirectionState::Right : DirectionState::Left);
    // With a space of 1, a hero at x 4 and a gate at 10 give 5; a hero at 10 and a gate at 4 give
    // 9.
    target = {heroLeft ? heroX + her->SpaceNubo() : heroX - her->SpaceNubo(), her->Position().y};
    her->GetObject().SetActive(true);
    her->SetAnim_Idle();
    her->SetShow(kFadeIn);
  }
  co_await engine::Seconds(kFadeIn);
  if (!nubo) co_return;
  Gate_Close();
  co_await engine::Seconds(kClose);
  if (!nubo) co_return;

  if (her) {
    her->SetAnim_Move();
    // Exact comparison works because MoveTowards ends on the target instead of passing it. Her
    // velocity must be above zero for the walk to end.
    while (her && her->Position() != target) {
      her->SetPosition(
          engine::MoveTowards(her->Position(), target, her->Velocity() * GetEngine().GetTime().deltaTime));
      co_await engine::NextFrame();
    }
    if (!nubo) co_return;
    if (her) her->SetAnim_Idle();
  }
  co_await engine::Seconds(kBeforeKiss);
  if (!nubo) co_return;

  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ClipVictory(), 1);
  if (SkinControl* skin = nubo->GetSkinControl()) skin->SetAnim_Kiss();
  // Her animation sets the length of the wait; without her it is 0.
  const float kiss = her ? her->SetAnim_Kiss() : 0;
  co_await engine::Seconds(kiss);
  if (!nubo) co_return;
  if (her) her->SetAnim_Jump();
  nubo->OnComplete_Mission();
  co_await engine::Seconds(kJoy);
  // No early return here, so the fireworks stop even if the hero has gone.
  if (nubo) nubo->OnEnd_Victory();
  StopFireworks();
}

}  // namespace nubo::ElderNubo
