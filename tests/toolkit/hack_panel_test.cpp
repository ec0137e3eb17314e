// The shipped tuning panel over a small catalogue: the unlock gesture, typing into its fields with
// fingers and keys, the switches, the frame-rate counter, the log console and clearing the save.

#include <optional>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/hack_settings.h"
#include "data/user_data.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_text.h"
#include "toolkit/hack/hack_debug.h"
#include "toolkit/hack/hack_function.h"
#include "toolkit/hack/hack_ui.h"
#include "toolkit/hack/log_console.h"
#include "ui/screens_fixture.h"

namespace nubo::testing {
namespace {

using HackSettings::NuboValue;
using Phase = engine::Input::Touch::Phase;

/// Three maps of two levels each; the last one is hidden unless the panel shows it.
constexpr const char* kData = R"(
components:
  DataManager: {gameData: ., gameSetting: ., userData: ., dailyGift: .}
  GameSetting: {}
  UserData: {skins: [data/skins/nubo], guns: [data/guns/heart]}
  DailyChallengeData: {levels: [1_TheForest]}
  GameData:
    maps:
      - {folderName: 1_The_Forest, levels: [{templateName: 1_Lv}, {templateName: 2_Lv}]}
      - {folderName: 2_The_Desert, levels: [{templateName: 1_Lv}, {templateName: 2_Lv}]}
      - {folderName: 9_Secret, levels: [{templateName: 1_Lv}, {templateName: 2_Lv}]}
)";

// Spawns the panel prefab over the catalogue above and drives it as a player would, through
// touches and key events. Nodes are found by their path in the prefab, so renaming one there
// breaks the tests that name it.
class HackPanelTest : public ScreensTest {
 protected:
  // The catalogue is built before the panel is spawned, and two frames run before a test touches
  // anything.
  HackPanelTest() {
    Build(kData);
    panel_ = &Spawn("prefabs/ui/hack/hack_ui");
    hack_ = panel_->Find<HackUI>();
    Frames(2);
  }

  engine::Object& At(const std::string& path) {
    engine::Object* found = panel_->FindPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  /// A finger down and up on an object.
  void Tap(const std::string& path) {
    Down(0, At(path));
    Up(0, At(path));
  }
  // Unlocks the panel directly, so that one tap on the corner opens it without the gesture. The
  // ASSERT leaves only this helper when it fails; the calling test goes on.
  void Open() {
    HackSettings::SetActive(true);
    Tap("Corners/HackA");
    Frames(40);  // the panel bounces in
    ASSERT_TRUE(hack_->IsShow());
  }
  /// Taps a field, erases what it holds, types `text` and presses Return.
  void Type(const std::string& path, const std::string& text) {
    Tap(path);
    auto* field = At(path).Find<engine::InputField>();
    ASSERT_TRUE(field->IsFocused()) << path;
    // Each Backspace is a full press and release, and the loop runs until the field is empty,
    // whatever it showed before.
    while (!field->GetText().empty()) {
      Key("Backspace", true);
      Key("Backspace", false);
    }
    // Text arrives as its own event, apart from the key events. A frame runs before Return, which
    // ends the editing and takes the focus away.
    Engine().Input().TextEvent(text);
    Frames(1);
    Key("Return", true);
    Key("Return", false);
    EXPECT_FALSE(field->IsFocused());
  }
  std::string FieldText(const std::string& path) { return At(path).Find<engine::InputField>()->GetText(); }
  // Reads the check mark's own switch, so the answer does not depend on whether the panel around
  // it is showing.
  bool Checked(const std::string& row) { return At("Panel/Side/Rows/" + row + "/Box/Check").ActiveSelf(); }

  engine::Object* panel_ = nullptr;
  HackUI* hack_ = nullptr;
};

TEST_F(HackPanelTest, FiveQuickTapsOnAThenBUnlockForGoodAndAnythingElseResets) {
  struct Case {
    const char* what;
    int tapsOnA;
    float waitBeforeB;  // seconds
    bool unlocks;
  };
  const Case cases[] = {
      {"five taps, then B at once", 5, 0, true},
      {"too few", 4, 0, false},
      {"too many", 6, 0, false},
      {"B after the window ran out", 5, 3.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful unlock is stored, and a single tap would then open the panel. Each case
    // therefore starts locked.
    HackSettings::SetActive(false);
    // 200 frames are about 3.3 seconds at 60 a second, longer than the 3.1 that the last case uses
    // to outlast the window.
    Frames(200);  // any earlier window has run out
    for (int i = 0; i < c.tapsOnA; ++i) Tap("Corners/HackA");
    // Turns seconds into frames at 60 a second: 3.1 gives 186, and 0 sends the tap on B straight
    // after those on A.
    Frames(static_cast<int>(c.waitBeforeB * 60));
    Tap("Corners/HackB");
    EXPECT_EQ(HackSettings::Active(), c.unlocks);
    EXPECT_EQ(hack_->IsShow(), c.unlocks);
    if (!c.unlocks) {
      // The count was reset: one more tap on B alone does nothing either.
      Tap("Corners/HackB");
      EXPECT_FALSE(hack_->IsShow());
    }
    // Closes the panel and gives it half a second to go, so that the next case cannot find it
    // still open.
    hack_->Hide();
    Frames(30);
  }

  // A tap that comes after the window ran out starts a new count.
  HackSettings::SetActive(false);
  // Three taps, a wait, then five. Had the first three still counted, the total would be eight,
  // which is too many, and B would not unlock.
  for (int i = 0; i < 3; ++i) Tap("Corners/HackA");
  Frames(200);
  for (int i = 0; i < 5; ++i) Tap("Corners/HackA");
  Tap("Corners/HackB");
  EXPECT_TRUE(hack_->IsShow());

  // Unlocked, a single tap on either opens the panel.
  hack_->OnClick_Close();
  // The panel object is switched off only once closing has finished, so the frames must run before
  // ActiveSelf is checked.
  Frames(30);
  EXPECT_FALSE(hack_->IsShow());
  EXPECT_FALSE(At("Panel").ActiveSelf());
  Tap("Corners/HackB");
  EXPECT_TRUE(hack_->IsShow());
}

// The cases run in order on one panel, and each may build on the one before. Text that is no
// number, or a number the value does not accept, stores that value's default and not the previous
// entry.
TEST_F(HackPanelTest, TypedPhysicsValuesAreStoredAndBadTextStoresTheDefault) {
  Open();
  EXPECT_EQ(FieldText("Panel/Hero/Walk/Jump/Field"), "900");
  EXPECT_EQ(FieldText("Panel/Hero/Swim/Gravity/Field"), "0.5");

  struct Case {
    const char* field;
    NuboValue value;
    const char* typed;
    float stored;
    const char* shown;
  };
  // Gravity may be negative, so -2.5 is kept. A mass must be above zero: 0 on land falls back to
  // 50 and -3 in water to 40.
  const Case cases[] = {
      {"Walk/Jump", NuboValue::MoveJumpForce, "1200", 1200, "1200"},
      {"Walk/Jump", NuboValue::MoveJumpForce, "", 900, "900"},  // not the 1200 before
      {"Walk/Gravity", NuboValue::MoveGravity, "-2.5", -2.5f, "-2.5"},
      {"Walk/Speed", NuboValue::MoveVelocity, ".", 4, "4"},
      {"Walk/Mass", NuboValue::MoveMass, "0.25", 0.25f, "0.25"},
      {"Walk/Mass", NuboValue::MoveMass, "0", 50, "50"},
      {"Swim/Mass", NuboValue::SwimMass, "-3", 40, "40"},
      {"Swim/Stroke", NuboValue::SwimJumpForce, "175", 175, "175"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- '" + c.typed + "'");
    const std::string path = std::string("Panel/Hero/") + c.field + "/Field";
    Type(path, c.typed);
    // Both ends are checked: the stored value, and the field, which is rewritten to show what was
    // really stored.
    EXPECT_FLOAT_EQ(HackSettings::Get(c.value), c.stored);
    EXPECT_EQ(FieldText(path), c.shown);
  }
  // The value must also reach the settings store under its key, not only the copy that Get
  // returns.
  EXPECT_TRUE(Engine().Settings().HasKey(HackSettings::KeyOf(NuboValue::SwimJumpForce)));
}

// The whole text has to be a number, apart from spaces around it and one leading sign. An empty
// optional means refused, and it equals only another empty one, so a 0 returned for bad text would
// fail.
TEST(HackNumbers, OnlyWholeAndFiniteNumbersParse) {
  struct Case {
    const char* text;
    std::optional<float> decimal;
    std::optional<int> whole;
  };
  // 1e39 is past the largest float, about 3.4e38, and is refused like inf. 99999999999 fits a
  // float, where it rounds to the same value as 1e11, but not an int.
  const Case cases[] = {
      {"12", 12, 12},
      {" 7 ", 7, 7},
      {"+3", 3, 3},
      {"-5", -5, -5},
      {"2.5", 2.5f, {}},
      {"", {}, {}},
      {"  ", {}, {}},
      {"3x", {}, {}},
      {"+-3", {}, {}},
      {"inf", {}, {}},
      {"nan", {}, {}},
      {"1e39", {}, {}},
      {"99999999999", 1e11f, {}},  // past what an int holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    EXPECT_EQ(ParseDecimal(c.text), c.decimal);
    EXPECT_EQ(ParseWhole(c.text), c.whole);
  }
}

TEST_F(HackPanelTest, TheLevelAndCoinFieldsKeepTheirNumbersInRange) {
  // Two visible maps of two levels each make four. The clamping cases below depend on this total.
  ASSERT_EQ(GameData::TotalLevel(), 4) << "the last map is hidden";
  // The coins are added before the panel opens, because the field is expected to show them from
  // the start.
  UserData::AddCoin(36);
  Open();
  EXPECT_EQ(FieldText("Panel/Side/Rows/Level/Field"), "1");
  EXPECT_EQ(FieldText("Panel/Side/Rows/Coin/Field"), "36");

  struct Case {
    const char* typed;
    int levelCurrent;
    const char* shown;
  };
  // The field counts levels from 1 and the game from 0, so "3" selects index 2. Numbers are
  // clamped to 1..4: "99" becomes 4, index 3, while "0", "-4" and empty text become 1, index 0.
  const Case levels[] = {{"3", 2, "3"}, {"0", 0, "1"}, {"99", 3, "4"}, {"-4", 0, "1"}, {"", 0, "1"}};
  for (const Case& c : levels) {
    SCOPED_TRACE(std::string("level '") + c.typed + "'");
    Type("Panel/Side/Rows/Level/Field", c.typed);
    EXPECT_EQ(GameData::LevelCurrent(), c.levelCurrent);
    EXPECT_EQ(FieldText("Panel/Side/Rows/Level/Field"), c.shown);
  }

  // The same struct serves again, with levelCurrent now holding the expected coins. A typed amount
  // replaces the balance and is not added to it: after 250 and then 0, "12" leaves 12.
  const Case coins[] = {{"250", 250, "250"}, {"-5", 0, "0"}, {"", 0, "0"}, {"12", 12, "12"}};
  for (const Case& c : coins) {
    SCOPED_TRACE(std::string("coins '") + c.typed + "'");
    Type("Panel/Side/Rows/Coin/Field", c.typed);
    EXPECT_EQ(UserData::Coin(), c.levelCurrent);
    EXPECT_EQ(FieldText("Panel/Side/Rows/Coin/Field"), c.shown);
  }
}

TEST_F(HackPanelTest, TheSwitchesFlipTheirStoredValuesAndTheirCheckMarks) {
  Open();
  // The starting state matters, as every tap below flips the value it finds: the hidden map is off
  // and the control buttons are on.
  EXPECT_FALSE(Checked("MapHack"));
  EXPECT_TRUE(Checked("Buttons"));

  Tap("Panel/Side/Rows/MapHack");
  EXPECT_TRUE(HackSettings::MapHack());
  EXPECT_TRUE(Checked("MapHack"));
  EXPECT_EQ(GameData::TotalLevel(), 6) << "the catalogue was rebuilt with its last map";
  // Level 6 exists only while the third map is shown. With four levels it would have been clamped
  // to index 3.
  Type("Panel/Side/Rows/Level/Field", "6");
  EXPECT_EQ(GameData::LevelCurrent(), 5);
  Tap("Panel/Side/Rows/MapHack");
  EXPECT_FALSE(HackSettings::MapHack());
  EXPECT_EQ(GameData::TotalLevel(), 4);

  Tap("Panel/Side/Rows/Buttons");
  EXPECT_FALSE(HackSettings::ShowButtonControl());
  EXPECT_FALSE(Checked("Buttons"));

  Tap("Panel/Side/Rows/NoAds");
  EXPECT_TRUE(HackSettings::NoAdsReward());
  EXPECT_TRUE(Checked("NoAds"));
  Tap("Panel/Side/Rows/NoAds");
  EXPECT_FALSE(HackSettings::NoAdsReward());
  EXPECT_FALSE(Checked("NoAds"));

  // The frame-rate counter shows with its switch, over the closed panel too.
  EXPECT_FALSE(At("Fps").ActiveSelf());
  Tap("Panel/Side/Rows/Fps");
  EXPECT_TRUE(HackSettings::ShowFps());
  EXPECT_TRUE(Checked("Fps"));
  hack_->OnClick_Close();
  Frames(30);
  // The counter sits outside the Panel node. ActiveInHierarchy also takes in its parents, so this
  // shows that closing the panel does not hide it.
  EXPECT_TRUE(At("Fps").ActiveInHierarchy());
  // Finding the prefix at position 0 makes this a starts-with check. The digits are left out
  // because they depend on the frames run.
  EXPECT_EQ(At("Fps").Find<engine::UiText>()->GetText().rfind("Fps: ", 0), 0u);
}

TEST_F(HackPanelTest, TheCounterSmoothsFrameTimesAndPadsToFourDigits) {
  auto* debug = At("Pages/Debug").Find<HackDebug>();
  // Ticks are fed by hand with a fixed time, without running frames. 300 of them make five
  // seconds, enough for the smoothed value to settle at 60.
  for (int i = 0; i < 300; ++i) debug->Tick(1.f / 60);
  EXPECT_EQ(debug->IntFPS(), 60);
  // Only the current rate is padded to four digits; the minimum is written as it is.
  EXPECT_EQ(At("Fps").Find<engine::UiText>()->GetText(), "Fps: 0060 - MinFps: 60");
  // A stutter pulls the smoothed rate down a little, and the minimum with it.
  debug->Tick(0.5f);
  // A frame of half a second is 2 frames a second by itself. Staying above 10 shows that it is
  // averaged in and does not replace the rate.
  EXPECT_LT(debug->IntFPS(), 60);
  EXPECT_GT(debug->IntFPS(), 10);

  const std::pair<int, const char*> padded[] = {{0, "0000"},    {9, "0009"},     {10, "0010"},
                                                {99, "0099"},   {100, "0100"},   {999, "0999"},
                                                {1000, "1000"}, {12345, "12345"}};
  // Padding only adds zeros in front. A number with more than four digits, such as 12345, is
  // neither cut nor capped.
  for (const auto& [fps, text] : padded) EXPECT_EQ(HackDebug::GetFPS(fps), text);
}

TEST_F(HackPanelTest, TheLogConsoleScrollsAndFollowsNewLines) {
  Open();
  EXPECT_FALSE(At("Console/Popup").ActiveSelf()) << "no pop-up while the console is off";
  Tap("Panel/Side/Rows/Log");
  EXPECT_TRUE(Checked("Log"));
  hack_->OnClick_Close();
  Frames(30);

  auto* console = At("Console").Find<LogConsole>();
  // Forty lines are more than the view can hold, which the height check below confirms. Without an
  // overflow the scroll checks would prove nothing.
  for (int i = 0; i < 40; ++i) Engine().Log().Infof("line {}", i);
  Tap("Console/Popup");
  ASSERT_TRUE(console->WindowShown());
  auto* content = At("Console/Window/View/Content").Find<engine::RectTransform>();
  auto* view = At("Console/Window/View").Find<engine::RectTransform>();
  // The distance from the bottom of the content up to the bottom of the view, with y growing
  // downwards. 0 means the newest line sits on the lower edge; a negative value means the content
  // runs on below it.
  auto bottomGap = [&] {
    return (view->GetRect().y + view->GetRect().h) - (content->GetRect().y + content->GetRect().h);
  };
  // The text of the last active row. Rows that are switched off are passed over, so the last child
  // need not be the newest line.
  auto lastRow = [&]() -> std::string {
    const auto& rows = At("Console/Window/View/Content").Children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      if ((*it)->ActiveSelf()) return (*it)->Find<engine::UiText>()->GetText();
    return "";
  };
  EXPECT_GT(content->GetRect().h, view->GetRect().h);
  EXPECT_NEAR(bottomGap(), 0, 1) << "opens at its newest line";
  EXPECT_NE(lastRow().find("line 39"), std::string::npos);

  // New lines come in at the bottom and stay in view.
  Engine().Log().Warning("a new warning");
  Frames(1);
  EXPECT_NE(lastRow().find("a new warning"), std::string::npos);
  EXPECT_NEAR(bottomGap(), 0, 1);

  // A finger drags the list down to its older lines; a new line then leaves it there.
  engine::Rect r;
  ASSERT_TRUE(Engine().Ui().WindowRect(At("Console/Window/View"), r));
  // Starts in the upper part of the view, to leave room for the drag: ten moves of 20 take the
  // finger 200 further down.
  engine::Vec2 at{r.x + r.w / 2, r.y + r.h * 0.3f};
  Finger(1, Phase::Began, at);
  for (int i = 0; i < 10; ++i) {
    at.y += 20;
    Finger(1, Phase::Moved, at);
  }
  Finger(1, Phase::Ended, at);
  // Five seconds of frames let the movement stop, so that the position taken next changes only if
  // the new line moves it.
  Frames(300);  // the glide after letting go dies down
  const float scrolled = content->AnchoredPosition().y;
  EXPECT_LT(bottomGap(), -100) << "the newest lines went out below";
  Engine().Log().Info("while scrolled up");
  Frames(1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, scrolled);
  // The new line was added to the list although it lies out of view.
  EXPECT_NE(lastRow().find("while scrolled up"), std::string::npos);

  // Only the newest lines are kept.
  for (int i = 0; i < 400; ++i) Engine().Log().Infof("flood {}", i);
  Frames(1);
  // Far more than 150 lines have been logged by now. With "flood 399" at the end, it must be the
  // oldest ones that were dropped.
  EXPECT_EQ(console->Lines().size(), 150u);
  EXPECT_EQ(console->Lines().back().text, "flood 399");

  // Switched off, the window closes and its pop-up goes.
  Open();
  Tap("Panel/Side/Rows/Log");
  EXPECT_FALSE(console->WindowShown());
  EXPECT_FALSE(At("Console/Popup").ActiveSelf());
}

TEST_F(HackPanelTest, ClearingDeletesEveryStoredValueAndLocksThePanel) {
  UserData::AddCoin(500);
  HackSettings::Set(NuboValue::MoveJumpForce, 1300);
  // A key that belongs to neither the panel nor the user data, to show that the whole store is
  // emptied and not just known keys.
  Engine().Settings().SetString("Someone.Else", "kept until now");

  hack_->OnClick_ClearData();  // closed: nothing happens
  EXPECT_TRUE(Engine().Settings().HasKey("Someone.Else"));

  Open();
  // Turned on so that the switch has a stored value to lose and the counter is visible before the
  // clearing.
  Tap("Panel/Side/Rows/Fps");
  EXPECT_TRUE(At("Fps").ActiveSelf());
  Tap("Panel/Clear");
  Frames(30);
  EXPECT_FALSE(hack_->IsShow());
  for (const char* key : {"Someone.Else", "UserData.Coin", "Tolvik.Hack.Active", "Tolvik.Hack.Debug.Fps"})
    EXPECT_FALSE(Engine().Settings().HasKey(key)) << key;
  // The 1300 set above is gone from memory as well as from the store, so Get is back at the
  // default.
  EXPECT_FLOAT_EQ(HackSettings::Get(NuboValue::MoveJumpForce), 900);
  EXPECT_FALSE(At("Fps").ActiveSelf()) << "the pages reloaded their switches";

  // One tap on each corner would open an unlocked panel. Locked, it takes five on A first.
  Tap("Corners/HackA");
  Tap("Corners/HackB");
  EXPECT_FALSE(hack_->IsShow()) << "locked again";
}

}  // namespace
}  // namespace nubo::testing
