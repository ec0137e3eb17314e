/*
 * Keeps the hero's size, timed protections, room limits and selected pipe, and ends the play when
 * he leaves the room or time runs out. Size changes are saved to the game properties at once, then
 * played out over several frames by a routine. Entering a room computes the limits that Update
 * checks before it counts the timers down. Trigger contacts choose the pipe that the change-room
 * action later takes.
 */
#include "gameplay/hero/nubo_propeties.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/skin/skin_color.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/pipe_in.h"
#include "gameplay/tiled_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
/// Units beyond the room's side walls, past the hero's own width, where he is lost.
constexpr float kRangeMargin = 1;
/// How fast the body's scale changes while growing or shrinking, per second.
constexpr float kScaleSpeed = 1;

void PlayClip(const engine::AudioClip& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
}
}  // namespace

NuboControl* NuboPropeties::Nubo() const { return Find<NuboControl>(); }
engine::BoxCollider* NuboPropeties::Collider2d() const { return Find<engine::BoxCollider>(); }
engine::Rigidbody* NuboPropeties::Rigibody2d() const { return Find<engine::Rigidbody>(); }
SkinControl* NuboPropeties::GetSkinControl() const {
  NuboControl* nubo = Nubo();
  return nubo ? nubo->GetSkinControl() : nullptr;
}

float NuboPropeties::Width() const {
  const engine::BoxCollider* box = Collider2d();
  if (!box) return 0;
  // The edge radius counts on both sides, and the absolute scale keeps the width positive when he
  // faces left. Size 0.8, radius 0.05 and scale -1.1 give 0.9 * 1.1 = 0.99.
  return (box->Size().x + 2 * box->EdgeRadius()) * std::fabs(GetObject().LocalScale().x);
}

float NuboPropeties::Height() const {
  const engine::BoxCollider* box = Collider2d();
  if (!box) return 0;
  return (box->Size().y + 2 * box->EdgeRadius()) * GetObject().LocalScale().y;
}

bool NuboPropeties::IsCanChangeMap() const {
  const NuboControl* nubo = Nubo();
  return nubo && nubo->IsPlaying() && activePipeIn && activePipeIn->IsActive();
}

void NuboPropeties::Start() {
  const NuboControl* nubo = Nubo();
  const GameProperties* properties = nubo ? nubo->GetGameProperties() : nullptr;
  // Runs the routine directly rather than through Set_BodyState, so a restored big body grows
  // without the sound or another save.
  if (properties && properties->NuboBodyState() == nubo::BodyState::Super)
    Run(AnimationChangeBody(nubo::BodyState::Super));
}

void NuboPropeties::Set_BodyState(nubo::BodyState state) {
  if (bodyState == state) return;
  NuboControl* nubo = Nubo();
  if (GameProperties* properties = nubo ? nubo->GetGameProperties() : nullptr)
    properties->SetData_BodyState(state);
  if (state == nubo::BodyState::Super) {
    PlayClip(clipSuper);
  } else {
    PlayClip(clipMini);
    // Shrinking brings a short protection; growing does not.
    SetTime_Defend(timeChangeBodyDefend);
  }
  Run(AnimationChangeBody(state));
}

engine::Routine NuboPropeties::AnimationChangeBody(nubo::BodyState target) {
  changeBodyTime = true;
  bodyState = target;
  const float scale = target == nubo::BodyState::Super ? bodySuperScale : bodyMiniScale;
  // Stops at the target scale or when another change has taken over bodyState. MoveTowards does
  // not overshoot, so the exact comparison is reached; from 0.9 to 1.1 at 1 per second takes about
  // 0.2 seconds.
  while (bodyState == target && GetObject().LocalScale().y != scale) {
    const engine::Vec2 now = GetObject().LocalScale();
    const float y = engine::MoveTowards(now.y, scale, GetEngine().GetTime().deltaTime * kScaleSpeed);
    // The sign of x is read anew each frame, so he can turn while his size changes.
    GetObject().SetLocalScale({now.x < 0 ? -y : y, y});
    co_await engine::EndOfFrame();
  }
  // A newer change owns the flag once it has started.
  if (bodyState == target) changeBodyTime = false;
}

void NuboPropeties::SetTime_Defend(float time) {
  // A new time never shortens the current one: with 3 seconds left, asking for 1 keeps 3.
  timeDefend = std::max(timeDefend, time);
  if (timeDefend > 0)
    if (nubo::SkinControl* skin = GetSkinControl())
      if (nubo::SkinColor* color = skin->GetSkinColor()) color->SetColor_Defend();
}

void NuboPropeties::SetTime_Mega(float time) {
  timeMega = std::max(timeMega, time);
  if (timeMega > 0)
    if (nubo::SkinControl* skin = GetSkinControl()) skin->SetAnim_Mega(true);
}

void NuboPropeties::Set_LockMove(float left, float right) {
  // The room's own borders stay stored, so unlocking brings them back at once. The limits for
  // dying are not recomputed here.
  isLockMove = true;
  lockMoveLeft = left;
  lockMoveRight = right;
}

void NuboPropeties::Set_UnlockMove() { isLockMove = false; }

void NuboPropeties::OnChange_Map(const MapControl& map) {
  const TiledControl* tiled = map.Tiled();
  const engine::Rect r = tiled ? tiled->Rect() : engine::Rect{};
  mapLeft = r.x;
  mapRight = r.x + r.w;
  mapBot = r.y;
  // Needs mapLeft and mapRight set above. Without a lock, a room from 0 to 20 and a width of 1
  // give limits of -2 and 22. The width is the one at entry and does not follow later size
  // changes.
  mapRangeLeft = MapLeft() - Width() - kRangeMargin;
  mapRangeRight = MapRight() + Width() + kRangeMargin;
  mapRangeBot = mapBot - Height() * 0.5f;
  hasRoom = true;
}

void NuboPropeties::OnChange_Map() {
  if (IsCanChangeMap())
    if (NuboControl* nubo = Nubo()) activePipeIn->Pipe_Action(*nubo);
}

void NuboPropeties::DieSmall(OverState overState) {
  NuboControl* nubo = Nubo();
  // Lets only the first death count, and none after a win.
  if (!nubo || !nubo->IsPlaying()) return;
  // Changes the saved size only; the body keeps its present scale.
  if (GameProperties* properties = nubo->GetGameProperties())
    properties->SetData_BodyState(nubo::BodyState::Mini);
  if (nubo::SkinControl* skin = GetSkinControl()) skin->SetAnim_Die();
  nubo->Set_Over(overState);
}

void NuboPropeties::On_TimeOut() { DieSmall(OverState::TimeOut); }

void NuboPropeties::Update() {
  NuboControl* nubo = Nubo();
  if (!nubo) return;
  if (hasRoom && nubo->IsPlaying()) {
    const engine::Vec2 p = Position();
    if (p.x < mapRangeLeft || p.x > mapRangeRight || p.y < mapRangeBot) DieSmall(OverState::Die);
  }
  // Asked after the range check, so a death in this frame already freezes the timers. After a win
  // they run on.
  if (nubo->IsDie()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  if (timeDefend > 0) {
    timeDefend -= dt;
    // Reached once per protection, because the outer test fails from the next frame on.
    if (timeDefend <= 0)
      if (nubo::SkinControl* skin = GetSkinControl())
        if (nubo::SkinColor* color = skin->GetSkinColor()) color->SetColor_Normal();
  }
  if (timeMega > 0) {
    timeMega -= dt;
    if (timeMega <= 0)
      if (nubo::SkinControl* skin = GetSkinControl()) skin->SetAnim_Mega(false);
  }
}

void NuboPropeties::OnTriggerEnter(engine::Collider& other) {
  const NuboControl* nubo = Nubo();
  if (!nubo || !nubo->IsPlaying()) return;
  const PipeInCollider* trigger = other.GetObject().Find<PipeInCollider>();
  PipeIn* pipe = trigger ? trigger->Pipe() : nullptr;
  if (!pipe || !pipe->IsActive() || activePipeIn.Get() == pipe) return;
  // The old pipe is released first, so at most one is selected.
  if (activePipeIn) activePipeIn->Pipe_Unselect();
  activePipeIn = pipe;
  pipe->Pipe_Select();
}

void NuboPropeties::OnTriggerExit(engine::Collider& other) {
  const NuboControl* nubo = Nubo();
  if (!nubo || !nubo->IsPlaying()) return;
  const PipeInCollider* trigger = other.GetObject().Find<PipeInCollider>();
  PipeIn* pipe = trigger ? trigger->Pipe() : nullptr;
  // When two pipe areas overlap, entering B replaces A, and leaving A afterwards must not drop B.
  if (!pipe || activePipeIn.Get() != pipe) return;
  pipe->Pipe_Unselect();
  activePipeIn.Reset();
}

}  // namespace nubo
