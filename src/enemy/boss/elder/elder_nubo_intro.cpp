/*
 * Plays the elder's entrance as one long routine, from silencing the music to handing over with
 * EndIntro. The hero walks to his post, the boss moves unseen to the gate, fades in, speaks and
 * calls his grow items. Hero and boss are held as references and tested again after the waits,
 * because either may be gone by then; in that case the routine stops without reaching EndIntro.
 */
#include "enemy/boss/elder/elder_nubo_intro.h"

#include "enemy/boss/elder/elder_items.h"
#include "enemy/boss/elder/elder_mission_gate.h"
#include "enemy/boss/elder/elder_nubo_control.h"
#include "enemy/boss/elder/elder_nubo_skin.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

ElderNubo::MissionGate* ElderNuboIntro::MissionGate() const {
  return Room() ? dynamic_cast<ElderNubo::MissionGate*>(Room()->Mission()) : nullptr;
}

engine::Routine ElderNuboIntro::Animation_Intro(engine::Ref<NuboControl> nubo) {
  engine::Ref<ElderNuboControl> boss = dynamic_cast<ElderNuboControl*>(Boss());
  if (!boss) co_return;
  engine::Ref<ElderNuboSkin> skin = boss->GetElderNuboSkin();
  engine::Ref<ElderNubo::ItemManager> items = boss->GetItemManager();
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->Background_Stop();
  if (skin) skin->Set_ColorAlpha(0);
  boss->Set_Scale(boss_StartScale);
  co_await engine::Seconds(kBegin);
  if (!nubo || !boss) co_return;

  // Taken before the boss is moved to the gate, and reused below to face him toward the side the
  // hero came from: hero at 2, boss at 10 gives Left.
  const bool fromLeft = nubo->Position().x < boss->Position().x;
  co_await WalkNuboToPost(nubo, fromLeft);
  if (!nubo || !boss) co_return;
  LockCamera();
  co_await engine::Seconds(kAfterWalk);
  if (!nubo || !boss) co_return;

  engine::Ref<ElderNubo::MissionGate> gate = MissionGate();
  if (gate) {
    engine::Object& body = boss->GetObject();
    // Takes the gate's x alone, so he keeps his own standing height.
    body.SetPosition({gate->GatePosition().x, body.Position().y});
  }
  boss->Set_Direct(fromLeft ? DirectionState::Left : DirectionState::Right);
  boss->PlayIdle();
  co_await engine::Seconds(kAtGate);
  if (!nubo || !boss) co_return;
  if (gate) {
    gate->Gate_Open();
    co_await engine::Seconds(kGateOpen);
    if (!nubo || !boss) co_return;
  }
  // The fade runs as its own routine, so the wait below has to last just as long.
  if (skin) skin->Set_TranferShow(1, kFadeIn);
  co_await engine::Seconds(kFadeIn);
  if (!nubo || !boss) co_return;

  if (gate) gate->Gate_Close();
  const float message = skin ? skin->SetAnim_Message(introMessage) : 0;
  if ((sound = SoundManager::Instance())) sound->PlaySound(clipIntroMessage, 1);
  co_await engine::Seconds(message);
  if (!nubo || !boss) co_return;
  boss->PlayIdle();
  co_await engine::Seconds(kAfterMessage);
  if (!nubo || !boss) co_return;

  if (skin) skin->SetAnim_CallItem();
  boss->PlayClipOnItem();
  // Five items 0.2 seconds apart and the final rest of 1 make 2 seconds; growing from 0.2 to 1 at
  // 0.5 a second takes 1.6.
  for (int i = 0; i < kGrowItems; ++i) {
    if (items) items->CreateItem_Super();
    co_await engine::Seconds(kBetweenItems);
    if (!nubo || !boss) co_return;
  }
  co_await engine::Seconds(kAfterItems);
  if (!nubo || !boss) co_return;
  EndIntro(*nubo);
}

}  // namespace nubo
