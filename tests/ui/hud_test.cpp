// The shipped HUD over a playing hero: fingers through the real hit test, keys, the gates on
// input, the counters, the clock, the boss bar and the fire-cost badge.

#include <string>

#include "data/hack_settings.h"
#include "data/user_data.h"
#include "engine/ui/button.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "screens_fixture.h"
#include "ui/gameplay/boss_proccess.h"
#include "ui/gameplay/button_event.h"
#include "ui/gameplay/change_value.h"
#include "ui/gameplay/game_play_ui.h"
#include "ui/gameplay/input_ui.h"

namespace nubo::testing {
namespace {

/// A movement model that records what the touch panel asks of it.
class RecordingMove final : public engine::Component, public INuboMove {
 public:
  bool IsEnableInput() const override { return enableInput; }
  float Velocity() const override { return 0; }
  DirectionState Direct() const override { return direct; }
  MoveState Moving() const override { return moving; }
  JumpState Jumping() const override { return JumpState::None; }
  void OnNuboChangeMap_Active() override {}
  void OnNuboChangeMap_Deactive() override {}
  void OnNubo_Die() override {}
  void OnAttackJump_Enemy() override {}
  void Set_Direct(DirectionState d) override { direct = d; }
  void Set_Moving() override { moving = MoveState::Moving; }
  void Set_Stop() override { moving = MoveState::None; }
  void Set_Jump() override {}
  void Set_Jump(engine::Vec2, ForceMode) override {}
  void OnInput_Direction(DirectionState d) override { direct = d; }
  void OnInput_MoveStart() override { moving = MoveState::Moving; }
  void OnInput_MoveStop() override {
    moving = MoveState::None;
    ++stops;
  }
  void OnInput_Jump() override { ++jumps; }

  bool enableInput = true;
  DirectionState direct = DirectionState::Right;
  MoveState moving = MoveState::None;
  int jumps = 0, stops = 0;
};

class HudTest : public ScreensTest {
 protected:
  HudTest() {
    UserData::AddCoin(kWallet);
    hud_ = &Spawn("prefabs/ui/game_play_ui");
    screen_ = hud_->Find<UI::GamePlayUI>();
    engine::Object& game = Engine().CreateObject("Game");
    control_ = &game.Add<GameControl>();
    properties_ = &game.Add<GameProperties>();
    engine::Object& hero = Engine().CreateObject("Hero");
    nubo_ = &hero.Add<NuboControl>();
    move_ = &hero.Add<RecordingMove>();
    engine::Object& body = Engine().CreateObject("Body", &hero);
    nuboPropeties_ = &body.Add<NuboPropeties>();
    gun_ = &body.Add<NuboGun>();
    Frames(1);  // the control starts its level
    properties_->SetNubo(nubo_);
    properties_->SetLevelTime(kLevelTime);
    screen_->Show(control_, properties_, 0);
    Frames(30);  // the pads slide in
  }

  engine::Object& Pad(const char* name) { return *hud_->FindPath(std::string("Pads/") + name); }
  ButtonEvent& Button(const char* name) { return *Pad(name).Find<ButtonEvent>(); }
  InputUI& Input() { return *hud_->FindPath("Pads")->Find<InputUI>(); }
  std::string Text(const char* path) { return hud_->FindPath(path)->Find<engine::UiText>()->GetText(); }

  static constexpr int kWallet = 36;
  static constexpr int kLevelTime = 247;
  engine::Object* hud_ = nullptr;
  UI::GamePlayUI* screen_ = nullptr;
  GameControl* control_ = nullptr;
  GameProperties* properties_ = nullptr;
  NuboControl* nubo_ = nullptr;
  RecordingMove* move_ = nullptr;
  NuboPropeties* nuboPropeties_ = nullptr;
  NuboGun* gun_ = nullptr;
};

TEST_F(HudTest, TwoFingersMoveAndJumpAtOnceAndLettingOneArrowGoResumesTheOther) {
  ASSERT_TRUE(screen_->IsShow());
  Down(1, Pad("Left"));
  Down(2, Pad("Jump"));
  Frames(10);
  EXPECT_EQ(move_->direct, DirectionState::Left);
  EXPECT_EQ(move_->moving, MoveState::Moving);
  EXPECT_GE(move_->jumps, 10) << "jump repeats every frame it is held, beside the move";

  Down(3, Pad("Right"));  // right while left is held switches
  EXPECT_EQ(move_->direct, DirectionState::Right);
  Up(3, Pad("Right"));  // and letting it go carries on left without a new press
  Frames(1);
  EXPECT_TRUE(Input().IsMoveLeft());
  EXPECT_EQ(move_->direct, DirectionState::Left);

  Up(1, Pad("Left"));
  Up(2, Pad("Jump"));
  const int jumps = move_->jumps;
  Frames(5);
  EXPECT_EQ(move_->moving, MoveState::None);
  EXPECT_EQ(move_->jumps, jumps);
}

TEST_F(HudTest, KeysPressTheirButtons) {
  nuboPropeties_->SetIsCanChangeMap(true);
  Key("D", true);
  EXPECT_TRUE(Button("Right").IsHover());
  EXPECT_TRUE(Input().IsMoveRight());
  Key("D", false);
  EXPECT_FALSE(Input().IsMoveRight());

  Key("Up", true);
  Key("X", true);
  Frames(3);
  Key("Up", false);
  Key("X", false);
  EXPECT_GE(move_->jumps, 4);
  EXPECT_GE(gun_->Fires(), 4);

  Key("S", true);
  Key("S", false);
  Key("Down", true);
  EXPECT_EQ(nuboPropeties_->ChangeMaps(), 2) << "a pipe on each press, not each frame";
}

TEST_F(HudTest, APressWhileTimeIsStoppedDoesNothingButAReleaseAlwaysLetsGo) {
  Down(1, Pad("Left"));
  Engine().SetTimeScale(0);  // the pause screen
  Down(2, Pad("Jump"));
  EXPECT_FALSE(Button("Jump").IsHover());
  Up(1, Pad("Left"));
  EXPECT_FALSE(Button("Left").IsHover());
  EXPECT_FALSE(Input().IsMoveLeft());
}

TEST_F(HudTest, AButtonDisabledWhileHeldLetsGoWithoutItsRelease) {
  Down(1, Pad("Jump"));
  Down(2, Pad("Left"));
  move_->enableInput = false;  // a cut scene
  Frames(2);
  EXPECT_FALSE(Button("Jump").Interactable());
  EXPECT_FALSE(Button("Jump").IsHover());
  EXPECT_FALSE(Input().IsMoveLeft()) << "the player presses again afterwards";
  const int jumps = move_->jumps;
  move_->enableInput = true;
  Frames(5);
  EXPECT_EQ(move_->jumps, jumps) << "a finger still down does not press again by itself";
  EXPECT_FALSE(Input().IsMoveLeft());
}

TEST_F(HudTest, WithTheTuningSwitchOffTheButtonsAreClearButStillWork) {
  HackSettings::SetShowButtonControl(false);
  Button("Jump").Change_Color();
  const auto* icon = Pad("Jump").FindPath("Icon")->Find<engine::Image>();
  EXPECT_FLOAT_EQ(icon->Tint().a, 0);
  Key("Space", true);
  Frames(2);
  EXPECT_GE(move_->jumps, 2);
}

TEST_F(HudTest, EveryTouchTargetIsAtLeastNinetyCanvasUnits) {
  const float scale = 1080.f / static_cast<float>(Engine().Config().height);
  std::vector<engine::Component*> targets;
  for (auto* b : Engine().FindAll<ButtonEvent>()) targets.push_back(b);
  for (auto* b : Engine().FindAll<engine::Button>()) targets.push_back(b);
  ASSERT_EQ(targets.size(), 7u) << "left, right, jump, fire, pipe, shop, pause";
  for (engine::Component* target : targets) {
    engine::Rect r;
    ASSERT_TRUE(Engine().Ui().WindowRect(target->GetObject(), r));
    EXPECT_GE(r.w * scale, 90) << target->GetObject().Path();
    EXPECT_GE(r.h * scale, 90) << target->GetObject().Path();
    EXPECT_TRUE(Engine().Ui().IsTouchable(target->GetObject())) << target->GetObject().Path();
  }
}

TEST_F(HudTest, TheCountersFollowScoreAndWalletAndTheClockNeverGoesBelowZero) {
  EXPECT_EQ(Text("Top/Coin/Text"), std::to_string(kWallet));
  EXPECT_EQ(Text("Top/Score/Text"), "0");
  properties_->SetPlayTime(0.5f);
  Frames(1);
  EXPECT_EQ(Text("Top/Time/Text"), "04:06") << "246.5 seconds left read whole seconds";

  properties_->Add_Score(1000);  // counts through in about a second
  Frames(30);
  const int half = std::stoi(Text("Top/Score/Text"));
  EXPECT_GT(half, 400);
  EXPECT_LT(half, 600);
  Frames(31);
  EXPECT_EQ(Text("Top/Score/Text"), "1000");
  properties_->Add_Score(3);  // a small gain counts at ten a second
  Frames(12);
  EXPECT_EQ(Text("Top/Score/Text"), "1002");
  Frames(8);
  EXPECT_EQ(Text("Top/Score/Text"), "1003");

  UserData::AddCoin(5);
  Frames(61);
  EXPECT_EQ(Text("Top/Coin/Text"), std::to_string(kWallet + 5));

  properties_->SetPlayTime(kLevelTime + 3.5f);  // ran over while the time-out plays
  Frames(1);
  EXPECT_EQ(Text("Top/Time/Text"), "00:00");
  struct Case {
    float remaining;
    const char* text;
  };
  for (const Case& c : {Case{99.5f, "01:39"}, Case{0.4f, "00:00"}, Case{-1, "00:00"}, Case{3725, "01:02:05"}})
    EXPECT_EQ(UI::GamePlayUI::TimeText(c.remaining), c.text) << c.remaining;
}

TEST_F(HudTest, TheBossBarRoundsHalvesToEvenAndGlidesToItsTarget) {
  BossProccess& boss = *hud_->FindPath("Top/Boss")->Find<BossProccess>();
  EXPECT_FALSE(boss.GetObject().ActiveSelf()) << "hidden when a level starts";
  boss.Active(1);
  EXPECT_TRUE(boss.GetObject().ActiveSelf());
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : {Case{0.125f, "12%"}, Case{0.126f, "13%"}, Case{0.375f, "38%"}, Case{1.5f, "100%"}}) {
    boss.SetValue(c.value);
    EXPECT_EQ(Text("Top/Boss/Text"), c.text) << c.value;
  }
  boss.Active(1);
  boss.Set_TagetValue(0.5f);
  Frames(30);  // half a second at half a bar a second
  EXPECT_NEAR(boss.Value(), 0.75f, 0.02f);
  Frames(60);
  EXPECT_FLOAT_EQ(boss.Value(), 0.5f) << "it stops at the target";
}

TEST_F(HudTest, TheFireCostBadgeShowsOnlyWhileShotsCostCoins) {
  engine::Object& badge = *Pad("Fire").FindPath("Badge");
  Frames(1);
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_EQ(Text("Pads/Fire/Badge/Text"), "-1") << "a shot costs a coin";
  properties_->SetData_GunFreeFire(true);
  Frames(1);
  EXPECT_FALSE(badge.ActiveSelf());
  properties_->SetData_GunFreeFire(false);
  gun_->SetIsEnableInput(false);
  Frames(1);
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_FALSE(Button("Fire").Interactable());
}

}  // namespace
}  // namespace nubo::testing
