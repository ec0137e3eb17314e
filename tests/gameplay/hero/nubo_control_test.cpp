// The hero's controller and body: hurts, size, protection, mega, deaths, victory, rooms and pipes.

#include <functional>

#include "gameplay/hero/gun/hero_bullet.h"
#include "gameplay/hero/skin/skin_color.h"
#include "gameplay/objects/pipe/pipe_in.h"
#include "hero_room.h"

namespace hero_testing {
namespace {

using nubo::BodyState;
using nubo::OverState;
using nubo::PlayState;

TEST(NuboControl, ABigHeroShrinksOnceIsProtectedForASecondLosesFreeFireThenDies) {
  HeroRoom room(OpenFloor());
  room.nubo->OnItem_Super();
  room.nubo->OnItem_Gun();
  room.nubo->OnItem_Gun_OneLevel();
  // Half a second leaves ample time for the growth: the shrink timed in the next test takes about
  // 12 frames. The two checks that follow make sure there is a size and a free fire to lose.
  room.Frames(30);
  ASSERT_EQ(room.Props().GetBodyState(), BodyState::Super);
  ASSERT_TRUE(room.properties->GunFreeFire());

  room.nubo->OnEnemy_Attack(nullptr);
  EXPECT_EQ(room.Props().GetBodyState(), BodyState::Mini);
  EXPECT_EQ(room.properties->NuboBodyState(), BodyState::Mini);
  EXPECT_FALSE(room.properties->GunFreeFire());
  room.Frames(50);  // within the second of protection
  room.nubo->OnTrap_Attack(nullptr);
  EXPECT_TRUE(room.nubo->IsPlaying());
  // Counted from the first hurt, 50 + 15 = 65 frames have now run, five more than the 60 of
  // protection, so the next hurt reaches a hero who is already Mini and kills him.
  room.Frames(15);
  room.nubo->OnEnemy_Attack(nullptr);
  EXPECT_TRUE(room.nubo->IsDie());
}

TEST(NuboControl, ShrinkingTakesAFifthOfASecondAndKeepsFacingLeft) {
  HeroRoom room(OpenFloor());
  room.nubo->OnItem_Super();
  room.Frames(30);
  // Facing left is a negative x scale. A shrink that wrote a plain 0.9 to both axes would turn the
  // hero round, so the sign is checked during the change and again at the end, where x is -0.9 and
  // y is 0.9.
  room.Move().Set_Direct(nubo::DirectionState::Left);
  room.nubo->OnEnemy_Attack(nullptr);
  int frames = 0;
  // The cap of 60 makes a change that does not end fail the count below instead of hanging the
  // test. A fifth of a second at 60 frames a second is 12 frames.
  while (room.Props().ChangeBodyTime() && frames < 60) {
    EXPECT_LT(room.nubo->GetObject().LocalScale().x, 0);
    room.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 12, 1);
  EXPECT_FLOAT_EQ(room.nubo->GetObject().LocalScale().y, 0.9f);
  EXPECT_FLOAT_EQ(room.nubo->GetObject().LocalScale().x, -0.9f);
}

TEST(NuboControl, DyingLastsTheClipAndHalfASecondThenCallsOverOnce) {
  HeroRoom room(OpenFloor());
  // The length is read from the hero's own clip, so the timing below follows the asset when the
  // animation is changed.
  const float clip = room.nubo->ClipDie().Length();
  ASSERT_GT(clip, 0.5f);
  room.nubo->OnEnemy_Attack(nullptr);
  ASSERT_TRUE(room.nubo->IsDie());
  EXPECT_EQ(room.nubo->GetSkinControl()->SkeAnim()->Current(0).Name(), "die");
  // The over call is bracketed by two frames on either side. A clip of 1 s would give (1 + 0.5) *
  // 60 = 90: no call yet after 88 frames, exactly one after 92.
  const int frames = static_cast<int>((clip + 0.5f) * 60);
  room.Frames(frames - 2);
  EXPECT_EQ(room.overCalls, 0);
  room.Frames(4);
  EXPECT_EQ(room.overCalls, 1);
  EXPECT_EQ(room.lastOver, OverState::Die);
  // Dead stays dead: hurts, time-outs and victories change nothing.
  room.nubo->OnEnemy_Attack(nullptr);
  room.Props().On_TimeOut();
  room.nubo->OnBegin_Victory();
  room.Frames(120);
  EXPECT_EQ(room.overCalls, 1);
  EXPECT_EQ(room.nubo->GetPlayState(), PlayState::Die);
}

TEST(NuboControl, LeavingTheRoomKillsOnlyPastItsLimits) {
  struct Case {
    const char* what;
    // A case uses one offset at most: a dy other than zero selects the bottom limit, and otherwise
    // dx is added to the right one.
    float dx, dy;  // from the limit
    bool dies;
  };
  const Case cases[] = {
      {"at the right limit exactly", 0, 0, false},
      {"just past the right limit", 0.01f, 0, true},
      {"half its height below the bottom", 0, -0.01f, true},
  };
  for (const Case& c : cases) {
    HeroRoom room(OpenFloor());
    // The stored size starts as Super, so finding Mini there after a death shows that dying resets
    // what the next level would inherit.
    room.properties->SetData_BodyState(BodyState::Super);
    auto& body = room.Body();
    // Without gravity the body does not fall away from the limit under test; the offsets are only
    // a hundredth of a unit.
    body.SetGravityScale(0);
    const bool below = c.dy != 0;
    const float x = below ? 5.f : room.Props().MapRangeRight() + c.dx;
    const float y = below ? room.Props().MapRangeBot() + c.dy : 5.f;
    room.nubo->SetPosition({x, y});
    room.Frame();
    // The frame may have moved the body, so the position is set again and Update is called
    // directly. The limits are then judged at exactly this point, with no physics step in between.
    room.nubo->SetPosition({x, y});
    room.Props().Update();
    EXPECT_EQ(room.nubo->IsDie(), c.dies) << c.what;
    if (c.dies) {
      EXPECT_EQ(room.properties->NuboBodyState(), BodyState::Mini) << c.what;
    }
  }
  HeroRoom room(OpenFloor());
  // The right limit lies beyond the room's 40 tiles by the hero's width and one unit more, so he
  // is wholly out of the room before he dies.
  EXPECT_FLOAT_EQ(room.Props().MapRangeRight(), 40 * kTile + room.Props().Width() + 1);
}

TEST(NuboControl, ATimeOutKillsAPlayingHeroButNotAWinningOne) {
  HeroRoom playing(OpenFloor());
  playing.Props().On_TimeOut();
  EXPECT_TRUE(playing.nubo->IsDie());
  // A time-out goes through the same dying delay as a hurt. The reason is read from the over call,
  // which comes only once the clip and its half second have passed.
  playing.Frames(120);
  EXPECT_EQ(playing.lastOver, OverState::TimeOut);

  HeroRoom winning(OpenFloor());
  winning.nubo->OnBegin_Victory();
  EXPECT_TRUE(winning.nubo->IsCutScenes());
  EXPECT_FALSE(winning.nubo->IsEnableInput());
  winning.Props().On_TimeOut();
  EXPECT_EQ(winning.nubo->GetPlayState(), PlayState::Win);
  winning.nubo->OnComplete_Mission();
  EXPECT_EQ(winning.nubo->GetSkinControl()->SkeAnim()->Current(0).Name(), "win");
}

TEST(NuboControl, ProtectionFromARescueHoldsOffTrapsUntilItEnds) {
  HeroRoom room(OpenFloor());
  room.Props().SetTime_Defend(2);
  room.Frames(110);
  room.nubo->OnTrap_Attack(nullptr);
  EXPECT_TRUE(room.nubo->IsPlaying());
  // 110 + 12 = 122 frames, just past the two seconds that SetTime_Defend gave. The trap that did
  // nothing at frame 110 must now kill.
  room.Frames(12);
  EXPECT_FALSE(room.nubo->IsDefend());
  room.nubo->OnTrap_Attack(nullptr);
  EXPECT_TRUE(room.nubo->IsDie());
}

TEST(NuboControl, MegaKeepsTheLongerTimeAndItsAnimationUntilThen) {
  HeroRoom room(OpenFloor());
  room.nubo->OnItem_Mega(8);
  // The shorter second item must neither cut the time to 5 nor add up to 13. The animation is then
  // looked at after 420 frames and again after 482, on either side of the 480 that 8 seconds make.
  room.nubo->OnItem_Mega(5);
  EXPECT_FLOAT_EQ(room.Props().TimeMega(), 8);
  auto* skeleton = room.nubo->GetSkinControl()->SkeAnim();
  room.Frames(7 * 60);
  EXPECT_EQ(skeleton->Current(1).Name(), "mega");
  room.Frames(62);
  EXPECT_FALSE(room.nubo->IsMega());
  EXPECT_EQ(skeleton->Current(1).Name(), "");
}

TEST(NuboControl, EnteringARoomSwitchesModelsAndReadsTheTuningPanelAgain) {
  HeroRoom room(OpenFloor());
  EXPECT_TRUE(room.Walk().Enabled());
  EXPECT_FALSE(room.Swim().Enabled());
  EXPECT_FLOAT_EQ(room.Body().Mass(), 50);
  // Both values are changed after the hero was built, so the 30 and 0.75 found on the body below
  // can only come from a fresh read on entering the room.
  nubo::HackSettings::Set(nubo::HackSettings::NuboValue::SwimMass, 30);
  nubo::HackSettings::Set(nubo::HackSettings::NuboValue::SwimGravity, 0.75f);

  std::string error;
  auto water = room.engine->Assets().Prefabs().Parse(
      "components:\n  MapControl: {mapType: Profound}\n  TiledControl: {rect: {x: 0, y: 0, width: 20, "
      "height: 11}}\n",
      "water.yaml", error);
  auto* sea = room.engine->Assets().Prefabs().Instantiate(*water, nullptr, error)->Find<nubo::MapControl>();
  room.nubo->OnChange_Map({3, 5}, sea);
  EXPECT_FALSE(room.room->ActiveSelf());
  // NuboMove hands out the interface pointer, so the swim model is converted to the same type
  // before the two addresses are compared.
  EXPECT_EQ(room.nubo->NuboMove(), static_cast<nubo::INuboMove*>(&room.Swim()));
  EXPECT_FALSE(room.Walk().Enabled());
  EXPECT_FALSE(room.Walk().ModelInput());
  EXPECT_FLOAT_EQ(room.Body().Mass(), 30);
  EXPECT_FLOAT_EQ(room.Body().GravityScale(), 0.75f);
  EXPECT_FLOAT_EQ(room.Props().MapRight(), 20);
}

/// Counts how often its object is switched on.
class EnableCounter final : public engine::Component {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

TEST(NuboControl, APipeTripWithinTheSameRoomLeavesTheRoomRunning) {
  HeroRoom room(OpenFloor());
  auto& counter = room.engine->CreateObject("watcher", room.room).Add<EnableCounter>();
  // One frame lets the counter's first OnEnable happen before the count is taken; otherwise it
  // could be mistaken for a restart of the room.
  room.Frame();
  const int before = counter.enables;
  // The target is the room the hero is already in. Switching it off and on again would leave it
  // active at the end, which is why the enables are counted as well.
  room.nubo->OnChange_Map({10, 4}, room.map);
  EXPECT_EQ(room.nubo->Position(), (engine::Vec2{10, 4}));
  room.Frame();
  EXPECT_EQ(counter.enables, before);
  EXPECT_TRUE(room.room->ActiveSelf());
}

/// A pipe that records what the hero does with it.
class RecordingPipe final : public nubo::PipeIn {
 public:
  bool IsActive() const override { return active; }
  void Pipe_Select() override { ++selects; }
  void Pipe_Unselect() override { ++unselects; }
  void Pipe_Action(NuboControl& /*nubo*/) override { ++actions; }
  bool active = true;
  int selects = 0, unselects = 0, actions = 0;
};

TEST(NuboControl, StandingInAPipeSelectsItAndOnlyLeavingThatPipeUnselectsIt) {
  HeroRoom room(OpenFloor());
  room.Settle();
  // Builds the pipe as an object with a trigger child centred on the hero's height. The child is
  // created under the pipe before PipeInCollider is added, because that component looks for its
  // pipe on the parent.
  auto makePipe = [&](float x) {
    engine::Object& o = room.engine->CreateObject("pipe", room.room);
    auto& pipe = o.Add<RecordingPipe>();
    engine::Object& t = room.engine->CreateObject("trigger", &o);
    t.SetLayer(room.engine->Physics().LayerIndex("Trigger"));
    t.SetPosition({x, room.nubo->Position().y});
    auto& box = t.Add<engine::BoxCollider>();
    box.SetSize({0.6f, 0.6f});
    box.SetTrigger(true);
    t.Add<nubo::PipeInCollider>();  // finds the pipe on its parent
    return &pipe;
  };
  RecordingPipe* first = makePipe(room.nubo->Position().x);
  // Three units apart, the 0.6 wide triggers span -0.3 to 0.3 and 2.7 to 3.3 around the hero, so
  // he can't stand in both at once.
  RecordingPipe* second = makePipe(room.nubo->Position().x + 3);
  room.Frames(2);
  EXPECT_EQ(first->selects, 1);
  EXPECT_EQ(room.Props().ActivePipeIn(), first);
  // A map change asked of the hero's properties is passed on to the selected pipe as its action.
  room.Props().OnChange_Map();
  EXPECT_EQ(first->actions, 1);

  // Walking through the second pipe selects it; leaving the first, no longer selected, changes nothing.
  room.nubo->SetPosition({second->GetObject().Children()[0]->Position().x, room.nubo->Position().y});
  room.Frames(2);
  EXPECT_EQ(second->selects, 1);
  EXPECT_EQ(first->unselects, 1);
  EXPECT_EQ(room.Props().ActivePipeIn(), second);
  room.nubo->SetPosition({second->GetObject().Children()[0]->Position().x + 2, room.nubo->Position().y});
  room.Frames(2);
  EXPECT_EQ(second->unselects, 1);
  EXPECT_EQ(first->unselects, 1);
  EXPECT_EQ(room.Props().ActivePipeIn(), nullptr);
}

TEST(NuboControl, APipeTripFreezesTheHeroAndGivesInputBackAtTheEnd) {
  HeroRoom room(OpenFloor());
  room.Settle();
  room.Move().OnInput_Direction(nubo::DirectionState::Right);
  room.Move().OnInput_MoveStart();
  room.nubo->OnBegin_MovePipe();
  EXPECT_EQ(room.Move().Moving(), nubo::MoveState::None);
  EXPECT_FALSE(room.nubo->IsEnableInput());
  // The position is compared for exact equality half a second later, so neither gravity nor the
  // run started above may move the hero during the trip.
  const engine::Vec2 at = room.nubo->Position();
  room.Frames(30);
  EXPECT_EQ(room.nubo->Position(), at);
  room.nubo->OnEnd_MovePipe();
  EXPECT_TRUE(room.nubo->IsEnableInput());
  EXPECT_FALSE(room.nubo->IsCutScenes());
}

TEST(NuboControl, ANewHeroTakesTheSizeKeptFromTheLevelBefore) {
  HeroRoom room(OpenFloor());
  room.properties->SetData_BodyState(BodyState::Super);
  engine::Object* hero = room.engine->Assets().Prefabs().Instantiate("prefabs/hero/nubo");
  auto* next = hero->Find<NuboControl>();
  // The second hero gets the same stored properties and nothing else from the room. His size can
  // therefore only come from the Super kept there.
  next->Startup(room.properties, nullptr, nullptr, nullptr, {}, {}, 0);
  room.Frames(20);
  EXPECT_EQ(next->GetNuboPropeties()->GetBodyState(), BodyState::Super);
  EXPECT_FLOAT_EQ(hero->LocalScale().y, 1.1f);
}

TEST(NuboControl, EndCallbacksReachTheirOwnersOnlyWhileTheyLive) {
  HeroRoom room(OpenFloor());
  int victories = 0, dies = 0, overs = 0;
  engine::Object& control = room.engine->CreateObject("GameControl");
  // SetOnDie returns the over callback it replaces. Passing two empty ones takes the room's
  // callback out, so that Startup can install it again next to a victory callback.
  const NuboControl::OverCall roomOver = room.nubo->SetOnDie({}, {});
  room.nubo->Startup(room.properties, nullptr, nullptr, nullptr,
                     NuboControl::VictoryCall(control, [&victories] { ++victories; }), roomOver, 0);
  // A boss takes the callbacks for its fight and hands back the game control's.
  const NuboControl::OverCall previous =
      room.nubo->SetOnDie(NuboControl::OverCall(control, [&dies](OverState) { ++dies; }),
                          NuboControl::OverCall(control, [&overs](OverState) { ++overs; }));
  EXPECT_TRUE(static_cast<bool>(previous));
  room.nubo->OnBegin_Victory();
  room.nubo->OnComplete_Mission();
  room.nubo->OnEnd_Victory();
  EXPECT_EQ(victories, 1);

  HeroRoom lost(OpenFloor());
  engine::Object& boss = lost.engine->CreateObject("Boss");
  lost.nubo->SetOnDie(NuboControl::OverCall(boss, [&dies](OverState) { ++dies; }),
                      NuboControl::OverCall(boss, [&overs](OverState) { ++overs; }));
  lost.nubo->OnEnemy_Attack(nullptr);
  EXPECT_EQ(dies, 1);
  // The die callback ran at the hurt, but the over callback is still waiting for the dying delay.
  // Destroying its owner in between is the case under test; 180 frames go well past the delay.
  boss.Destroy();
  lost.Frames(180);
  EXPECT_EQ(overs, 0);  // its owner is gone: nothing runs, nothing dangles
  // The boss's callback replaced the room's own, so the room isn't told either.
  EXPECT_EQ(lost.overCalls, 0);
}

TEST(NuboControl, ASpringLaunchesAFallingHeroButNotARisingOne) {
  HeroRoom room(OpenFloor());
  room.Settle();
  room.Move().OnInput_Jump();
  room.Frames(2);
  const float rising = room.Body().Velocity().y;
  room.Move().Set_Jump({0, 1200}, nubo::ForceMode::Impulse);
  EXPECT_FLOAT_EQ(room.Body().Velocity().y, rising);
  while (room.Move().Jumping() != nubo::JumpState::Droping) room.Frame();
  room.Frames(3);
  room.Move().Set_Jump({0, 1200}, nubo::ForceMode::Impulse);
  EXPECT_EQ(room.Move().Jumping(), nubo::JumpState::Jumping);
  // With the walking mass of 50 this is 1200 / 50 = 24 units a second. The hero was falling when
  // the spring fired, so the impulse must replace his fall speed: added to it, the result would be
  // less than 24.
  EXPECT_NEAR(room.Body().Velocity().y, 1200 / room.Body().Mass(), 0.01f);
}

TEST(NuboControl, EveryActionPlaysItsOwnSound) {
  struct Case {
    const char* action;
    std::function<void(HeroRoom&)> act;
    const char* clip;
  };
  const Case cases[] = {
      {"jump", [](HeroRoom& r) { r.Move().OnInput_Jump(); }, "audio/jump"},
      {"grow", [](HeroRoom& r) { r.nubo->OnItem_Super(); }, "audio/hero_grow"},
      {"shrink",
       [](HeroRoom& r) {
         r.nubo->OnItem_Super();
         r.Frames(30);
         r.nubo->OnEnemy_Attack(nullptr);
       },
       "audio/hero_shrink"},
      {"die", [](HeroRoom& r) { r.nubo->OnEnemy_Attack(nullptr); }, "audio/hero_die"},
      {"throw",
       [](HeroRoom& r) {
         r.nubo->OnItem_Gun();
         r.nubo->GetNuboGun()->OnInput_Fire();
       },
       "audio/gun_toss"},
      {"a bullet's end",
       [](HeroRoom& r) {
         r.nubo->OnItem_Gun();
         r.nubo->GetNuboGun()->OnInput_Fire();
         r.Frame();
         // The hit is reported to the bullet directly, without an enemy. The frame before it gives
         // the thrown bullet time to exist, since front() needs at least one.
         r.engine->FindAll<nubo::HeroBullet>().front()->OnAttackEnemy(nullptr);
       },
       "audio/bullet_pop"},
  };
  for (const Case& c : cases) {
    // A fresh room for each action keeps a sound from an earlier case from counting for a later
    // one, and settling first puts the hero on the ground, where a jump is accepted.
    HeroRoom room(OpenFloor());
    room.Settle();
    c.act(room);
    room.Frame();
    EXPECT_TRUE(room.Plays(c.clip)) << c.action;
  }
}

}  // namespace
}  // namespace hero_testing
