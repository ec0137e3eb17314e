// The shipped HUD over a playing hero: fingers through the real hit test, keys, the gates on
// input, the counters, the clock, the boss bar and the fire-cost badge.

#include <algorithm>
#include <string>

#include "data/hack_settings.h"
#include "data/user_data.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/hero_room.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "ui/gameplay/boss_proccess.h"
#include "ui/gameplay/button_event.h"
#include "ui/gameplay/change_value.h"
#include "ui/gameplay/game_play_ui.h"
#include "ui/gameplay/input_ui.h"

namespace nubo::testing {
namespace {

/// The shipped HUD over the shipped hero on open ground, a level under way.
class HudTest : public ::testing::Test {
 protected:
  HudTest() : room_(hero_testing::OpenFloor(20)) {
    UserData::AddCoin(kWallet);
    hud_ = room_.engine->Assets().Prefabs().Instantiate("prefabs/ui/game_play_ui");
    screen_ = hud_->Find<UI::GamePlayUI>();
    control_ = &room_.engine->CreateObject("Game").Add<GameControl>();
    control_->SetGameProperties(room_.properties);
    room_.Frames(2);  // the control starts its level
    room_.properties->Game_Start(control_, room_.nubo, kLevelTime);
    screen_->Show(control_, room_.properties, 0);
    room_.Settle();
    room_.Frames(30);  // the pads slide in
  }

  engine::Engine& Engine() { return *room_.engine; }
  void Frames(int n) { room_.Frames(n); }
  engine::Object& Pad(const char* name) { return *hud_->FindPath(std::string("Pads/") + name); }
  ButtonEvent& Button(const char* name) { return *Pad(name).Find<ButtonEvent>(); }
  InputUI& Input() { return *hud_->FindPath("Pads")->Find<InputUI>(); }
  std::string Text(const char* path) { return hud_->FindPath(path)->Find<engine::UiText>()->GetText(); }
  float HeroX() const { return room_.nubo->Position().x; }
  float HeroVx() const { return room_.Body().Velocity().x; }

  /// The window point at the centre of an object's rectangle, checked to be touchable there.
  engine::Vec2 CentreOf(engine::Object& object) {
    engine::Rect r;
    EXPECT_TRUE(Engine().Ui().WindowRect(object, r)) << object.Path();
    EXPECT_TRUE(Engine().Ui().IsTouchable(object)) << object.Path();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Finger(int finger, engine::Input::Touch::Phase phase, engine::Vec2 at) {
    Engine().Input().TouchEvent(finger, phase, at);
    room_.Frame();
  }
  void Down(int finger, engine::Object& on) {
    Finger(finger, engine::Input::Touch::Phase::Began, CentreOf(on));
  }
  void Up(int finger, engine::Object& on) {
    Finger(finger, engine::Input::Touch::Phase::Ended, CentreOf(on));
  }
  void Key(const std::string& key, bool down) {
    Engine().Input().KeyEvent(key, down);
    room_.Frame();
  }

  static constexpr int kWallet = 36;
  static constexpr int kLevelTime = 247;
  hero_testing::HeroRoom room_;
  engine::Object* hud_ = nullptr;
  UI::GamePlayUI* screen_ = nullptr;
  GameControl* control_ = nullptr;
};

TEST_F(HudTest, TwoFingersMoveAndJumpAtOnceAndLettingOneArrowGoResumesTheOther) {
  ASSERT_TRUE(screen_->IsShow());
  const float startX = HeroX();
  const float groundY = room_.FeetY();
  Down(1, Pad("Left"));
  Down(2, Pad("Jump"));
  float highest = groundY;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    highest = std::max(highest, room_.FeetY());
  }
  EXPECT_LT(HeroX(), startX - 0.3f) << "he runs left";
  EXPECT_GT(highest, groundY + 1) << "and jumps at the same time";

  Down(3, Pad("Right"));  // right while left is held switches
  Frames(10);
  EXPECT_GT(HeroVx(), 0);
  Up(3, Pad("Right"));  // letting it go carries on left without a new press
  Frames(10);
  EXPECT_TRUE(Input().IsMoveLeft());
  EXPECT_LT(HeroVx(), 0);

  Up(1, Pad("Left"));
  Up(2, Pad("Jump"));
  room_.Settle();
  Frames(30);
  EXPECT_FLOAT_EQ(HeroVx(), 0) << "no finger, no run";
}

TEST_F(HudTest, KeysPressTheirButtons) {
  const float startX = HeroX();
  Key("D", true);
  EXPECT_TRUE(Button("Right").IsHover());
  Frames(20);
  EXPECT_GT(HeroX(), startX + 0.3f);
  Key("D", false);
  EXPECT_FALSE(Input().IsMoveRight());
  room_.Settle();

  const float groundY = room_.FeetY();
  Key("Up", true);
  Frames(10);
  EXPECT_GT(room_.FeetY(), groundY + 0.5f) << "Up jumps";
  Key("Up", false);
  room_.Settle();

  const int wallet = UserData::Coin();
  Key("X", true);
  Frames(90);
  Key("X", false);
  EXPECT_LE(UserData::Coin(), wallet - room_.nubo->GetNuboGun()->CoinValue()) << "X fires, shots cost coins";

  EXPECT_FALSE(Button("Pipe").Interactable()) << "no pipe here";
  Key("S", true);
  EXPECT_FALSE(Button("Pipe").IsHover());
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
  room_.nubo->OnBegin_CutScenes();
  Frames(2);
  EXPECT_FALSE(Button("Jump").Interactable());
  EXPECT_FALSE(Button("Jump").IsHover());
  EXPECT_FALSE(Input().IsMoveLeft()) << "the player presses again afterwards";
  room_.nubo->OnEnd_CutScenes();
  room_.Settle();
  const float x = HeroX();
  Frames(20);
  EXPECT_TRUE(Button("Jump").Interactable());
  EXPECT_FALSE(Button("Jump").IsHover()) << "a finger still down does not press again by itself";
  EXPECT_NEAR(HeroX(), x, 0.01f);
}

TEST_F(HudTest, WithTheTuningSwitchOffTheButtonsAreClearButStillWork) {
  HackSettings::SetShowButtonControl(false);
  Button("Jump").Change_Color();
  const auto* icon = Pad("Jump").FindPath("Icon")->Find<engine::Image>();
  EXPECT_FLOAT_EQ(icon->Tint().a, 0);
  const float groundY = room_.FeetY();
  Key("Space", true);
  Frames(10);
  EXPECT_GT(room_.FeetY(), groundY + 0.5f);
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
  const float played = room_.properties->PlayTime();
  Frames(static_cast<int>((0.5f - played) / engine::kFrameTime + 0.5f));
  EXPECT_EQ(Text("Top/Time/Text"), "04:06") << "246.5 seconds left read whole seconds";

  room_.properties->Add_Score({0, 0}, 1000);  // counts through in about a second
  Frames(30);
  const int half = std::stoi(Text("Top/Score/Text"));
  EXPECT_GT(half, 400);
  EXPECT_LT(half, 600);
  Frames(31);
  EXPECT_EQ(Text("Top/Score/Text"), "1000");
  room_.properties->Add_Score({0, 0}, 3);  // a small gain counts at ten a second
  Frames(12);
  EXPECT_EQ(Text("Top/Score/Text"), "1002");
  Frames(8);
  EXPECT_EQ(Text("Top/Score/Text"), "1003");

  UserData::AddCoin(5);
  Frames(61);
  EXPECT_EQ(Text("Top/Coin/Text"), std::to_string(kWallet + 5));

  room_.properties->Game_Start(control_, room_.nubo,
                               1);  // a clock of one second, run over while the time-out plays
  Frames(static_cast<int>(4.5f / engine::kFrameTime));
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
  NuboGun* gun = room_.nubo->GetNuboGun();
  EXPECT_EQ(Text("Pads/Fire/Badge/Text"), "-" + std::to_string(gun->CoinValue()));
  room_.properties->SetData_GunFreeFire(true);
  Frames(1);
  EXPECT_FALSE(badge.ActiveSelf());
  room_.properties->SetData_GunFreeFire(false);
  gun->SetIsEnableInput(false);
  Frames(1);
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_FALSE(Button("Fire").Interactable());
}

TEST_F(HudTest, AStoredLayoutMovesAShownPadAndAHiddenOneArrivesThereWhenShown) {
  ButtonEvent& jump = Button("Jump");
  jump.InitData({-200, -150}, {200, 200});
  EXPECT_EQ(jump.RectTF()->AnchoredPosition(), (engine::Vec2{-200, -150}));
  EXPECT_EQ(jump.Size(), (engine::Vec2{200, 200}));
  EXPECT_EQ(jump.AnchoredPosition(), (engine::Vec2{-200, -150}));
  EXPECT_FLOAT_EQ(jump.GetItemMove()->HidePos().y, -150) << "it slides in along its own column";

  screen_->Hide();
  Frames(30);
  ButtonEvent& fire = Button("Fire");
  fire.InitData({-400, -120}, {160, 160});
  EXPECT_FALSE(fire.RectTF()->AnchoredPosition() == (engine::Vec2{-400, -120}))
      << "a hidden pad keeps its place";
  screen_->Show(control_, room_.properties, 0);
  Frames(120);
  EXPECT_EQ(fire.RectTF()->AnchoredPosition(), (engine::Vec2{-400, -120}));
}

}  // namespace
}  // namespace nubo::testing
