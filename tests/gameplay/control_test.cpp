// A level played through the game control on the shipped play scene: the loader builds the level
// developer's test level with the shipped skin and gun, then victory, game over, time-out, rescue,
// replay and the next level store and log what they should.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "data/gun_scriptable.h"
#include "gameplay/hero/gun/nubo_gun_bomb.h"
#include "gameplay/hero/gun/nubo_gun_heart.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/check_point_control.h"
#include "gameplay/objects/pipe/check_point_manager.h"
#include "gameplay/objects/pipe/road_boundary_control.h"
#include "gameplay/tiled_control.h"

namespace {

using control_testing::Play;
using nubo::GameData;
using nubo::UserData;

// Plain substring search, not JSON parsing: an expected fragment must match the record's key order
// and spacing exactly.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Looked up anew on each call, so what it returns shows what the game has just stored. It needs at
// least one map with one level, as neither index is checked.
nubo::LevelData& FirstLevel() { return nubo::DataManager::Instance()->GetGameData()->maps[0].levels[0]; }

/// A checkpoint the hero has passed, a little inside the level's first room.
nubo::CheckPointControl& PassedCheckPoint(Play& play) {
  // The room belongs to the level now in play, so call this after RunUntilShown, and again after a
  // replay, which builds new rooms.
  nubo::MapControl* room = play.control->Level()->GetMap(0);
  engine::Object& object = play.engine->CreateObject("CheckPoint", &room->GetObject());
  const engine::Rect rect = room->Tiled()->Rect();
  // The offset is from the rect's lower left corner: a room at (10, 0) gets its checkpoint at (13,
  // 4).
  object.SetPosition({rect.x + 3, rect.y + 4});
  auto& point = object.Add<nubo::RoadBoundaryControl>();
  point.Init(*room);
  // The point is activated by a direct call, so no hero has to walk there. Init comes first and
  // ties the point to its room.
  point.OnActive_CheckPoint();
  return point;
}

TEST(GameControl, ReplayBuildsTheTestLevelWithTheSkinAndGunBehindTheBar) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  EXPECT_EQ(play.ui->hides, 1) << "the screen is hidden when the load begins";
  EXPECT_FLOAT_EQ(play.ui->showDelay, nubo::GameControl::kShowDelay);

  const auto& progress = play.Bar()->progress;
  // Three values are the least that can show a start, a middle and an end. With 0 in front and 1
  // at the back, the check on the last but one rules out a bar that stays at 0 until the final
  // jump.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.front(), 0.f);
  EXPECT_EQ(progress.back(), 1.f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress[progress.size() - 2], 0.f);
  EXPECT_EQ(play.Bar()->shows, 1);
  EXPECT_EQ(play.Bar()->hides, 1);

  nubo::LevelControl* level = play.control->Level();
  nubo::NuboControl* hero = play.Hero();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(level->GetCount(), 3) << "the test level's three rooms";
  // Level and hero both hang under the loader's object. The test of the placed level relies on the
  // same spot, since it puts its own level there.
  EXPECT_EQ(level->GetObject().Parent(), &play.Loader().GetObject());
  EXPECT_EQ(hero->GetObject().Parent(), &play.Loader().GetObject());
  ASSERT_NE(hero->GetSkinControl(), nullptr) << "the skin is built on the hero";
  EXPECT_NE(hero->GetObject().FindInChildren<nubo::NuboGunHeart>(), nullptr) << "and the selected gun";

  nubo::GameProperties& properties = play.Properties();
  EXPECT_EQ(properties.State(), nubo::GameState::Active);
  EXPECT_EQ(properties.GameLevel(), 1);
  EXPECT_EQ(properties.LevelTime(), level->Time());
  EXPECT_EQ(properties.Nubo(), hero);
  EXPECT_EQ(hero->GetGameProperties(), &properties);
  EXPECT_EQ(GameData::TotalPlayCount(), 1);
  EXPECT_EQ(play.engine->Log().ErrorCount(), 0u);
}

// The test level through to its end: a victory is stored and logged, then a replay runs out of time.
TEST(GameControl, TheTestLevelIsWonThenLostToTheClock) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  const nubo::LevelControl& level = *play.control->Level();
  const int score = 600;
  // The expected stars come from the loaded level's own total and fractions, so the test still
  // holds when the level's content changes its total.
  const int stars =
      nubo::GameControl::StarsFor(score, level.TotalScore(), level.ScoreStar_2(), level.ScoreStar_3());
  play.Properties().Add_Score({0, 0}, score);
  play.Properties().Add_Coin(7);
  // At 60 frames a second this is one and a half seconds. The record below expects a duration of
  // 1, so the log holds whole seconds with the fraction dropped.
  play.Frames(90);
  play.Hero()->OnEnd_Victory();

  // No frame runs between the win and these checks: the victory screen, the stored results and the
  // log record must all be done when OnEnd_Victory returns.
  ASSERT_EQ(play.ui->victories.size(), 1u);
  EXPECT_EQ(play.ui->victories[0].star, stars);
  EXPECT_EQ(play.ui->victories[0].score, score);
  EXPECT_EQ(FirstLevel().Star(), stars);
  EXPECT_EQ(FirstLevel().HighScore(), score);
  EXPECT_EQ(FirstLevel().HighCoin(), 7);
  // Selection and unlocking count from 0, so 1 is the second level here, while the log's "level":1
  // and GameLevel() count from 1 and mean the first.
  EXPECT_EQ(GameData::LevelSelect(), 1) << "the next level is selected";
  EXPECT_EQ(GameData::LevelCurrent(), 1) << "and unlocked";
  EXPECT_TRUE(Contains(play.Records().back(),
                       "\"level\":1,\"difficulty\":\"normal\",\"duration\":1,\"status\":\"pass\""))
      << play.Records().back();

  // The win has moved the selection to the second level. Without this step the replay would load
  // that one, and the "failafterpassed" status below would not fit.
  GameData::Level_SetSelect(0);
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  // A checkpoint is passed before the clock runs out, so that the refused rescue below comes from
  // the time-out and not from a lack of checkpoints.
  PassedCheckPoint(play);
  const int limit = play.Properties().LevelTime();
  // The loop stops at the first popup. Its bound is one second past the limit, so a clock that
  // never ends the play fails the next assertion instead of hanging the test.
  for (int i = 0; i < (limit + 1) * 60 && play.ui->timeOutPopups.empty(); ++i) play.Frames(1);
  ASSERT_EQ(play.ui->timeOutPopups.size(), 1u);
  EXPECT_EQ(play.ui->timeOutPopups[0], nubo::GameProperties::kTimeOutPopup);
  EXPECT_GE(play.Properties().PlayTime(), static_cast<float>(limit));
  // The clock moves in whole frames, so it may pass the limit by up to one frame. The extra half
  // frame leaves room for rounding of the summed floats.
  EXPECT_LT(play.Properties().PlayTime(), static_cast<float>(limit) + 1.5f * engine::kFrameTime)
      << "the frame that reaches the limit ends the play";
  // The popup comes first and the game-over screen follows later, here within ten seconds at most.
  for (int i = 0; i < 600 && play.ui->overs.empty(); ++i) play.Frames(1);
  ASSERT_EQ(play.ui->overs.size(), 1u);
  EXPECT_EQ(play.ui->overs[0].state, nubo::OverState::TimeOut);
  EXPECT_FALSE(play.ui->overs[0].ieRescue) << "a time-out is never continued, checkpoint or not";
  // Two more seconds show that the expired clock does not raise the popup a second time.
  play.Frames(120);
  EXPECT_EQ(play.ui->timeOutPopups.size(), 1u);
  EXPECT_TRUE(Contains(play.Records().back(),
                       "\"duration\":" + std::to_string(limit) + ",\"status\":\"failafterpassed\""))
      << play.Records().back();
}

// Stars by the level's fractions of its total: 0.5 of 1000 for two, 0.8 for three.
TEST(GameControl, StarsFollowTheLevelsFractionsOfItsTotal) {
  struct Case {
    int score, total, stars;
  };
  // Both bounds are inclusive: 800 of 1000 reaches 0.8 and gives three stars, 799 gives two; 500
  // gives two, 499 one. A score of 0 still gets one star. A total of 0 gives three stars whatever
  // the score, so there is no fraction to work out.
  for (const Case c : {Case{800, 1000, 3}, Case{799, 1000, 2}, Case{500, 1000, 2}, Case{499, 1000, 1},
                       Case{0, 1000, 1}, Case{0, 0, 3}, Case{12, 0, 3}}) {
    SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.total));
    EXPECT_EQ(nubo::GameControl::StarsFor(c.score, c.total, 0.5f, 0.8f), c.stars);
  }
}

// The next level keeps the hero's size; the screens' replay starts small and spends a stored grow
// booster again. A second win of a level logs a repass, a death there a fail after passing.
TEST(GameControl, NextPlayKeepsTheHeroAndReplayStartsAfresh) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  // Added after the first load, which therefore cannot spend them. The next three loads take the
  // count from 2 to 1, leave it at 1, then take it to 0.
  UserData::AddItemSuper(2);
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  EXPECT_EQ(UserData::ItemSuper(), 1) << "a small hero spends a grow booster";
  // The booster is charged during the load, but the body state is read a second later, when the
  // hero has had time to grow.
  play.Frames(60);
  EXPECT_EQ(play.Properties().NuboBodyState(), nubo::BodyState::Super);

  // The win has to come before GameControl_NextPlay, because it is what selects the second level.
  play.Hero()->OnEnd_Victory();
  play.ui->GameControl_NextPlay();
  ASSERT_TRUE(play.RunUntilShown(3));
  EXPECT_EQ(play.Properties().GameLevel(), 2);
  play.Frames(60);
  EXPECT_EQ(play.Properties().NuboBodyState(), nubo::BodyState::Super);
  EXPECT_EQ(UserData::ItemSuper(), 1) << "a hero who kept his size spends nothing";

  // Back to the first level, which the victory above has marked as passed. That is why the death
  // below logs "failafterpassed" and the later win "repass".
  GameData::Level_SetSelect(0);
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(4));
  EXPECT_EQ(UserData::ItemSuper(), 0) << "after the replay the hero starts small again";
  ASSERT_TRUE(play.DieAndWait(nubo::OverState::Die));
  EXPECT_TRUE(Contains(play.Records().back(), "\"status\":\"failafterpassed\"")) << play.Records().back();
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(5));
  play.Hero()->OnEnd_Victory();
  EXPECT_TRUE(Contains(play.Records().back(), "\"status\":\"repass\"")) << play.Records().back();
}

TEST(GameControl, ADeathPastACheckpointIsContinuedThereAndTheClockGoesOn) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  // The counterpart to the second half: with no checkpoint and no earlier win, the death offers no
  // rescue and is logged as a plain "fail".
  ASSERT_TRUE(play.DieAndWait(nubo::OverState::Die));
  EXPECT_FALSE(play.ui->overs[0].ieRescue) << "no checkpoint yet";
  EXPECT_TRUE(Contains(play.Records().back(), "\"status\":\"fail\"")) << play.Records().back();

  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  const nubo::CheckPointControl& point = PassedCheckPoint(play);
  play.Frames(120);
  // A Ref turns false once its object is destroyed, which the last check uses. A raw pointer could
  // not tell that, and would dangle.
  const engine::Ref<nubo::NuboControl> dead(play.Hero());
  ASSERT_TRUE(play.DieAndWait(nubo::OverState::Die));
  ASSERT_EQ(play.ui->overs.size(), 2u);
  EXPECT_TRUE(play.ui->overs[1].ieRescue);
  // Taken after the game-over screen has appeared and before the rescue, so a clock that restarted
  // at 0 would miss the value expected below.
  const float played = play.Properties().PlayTime();

  play.ui->GameControl_Rescue();
  // No frame has run since the rescue: the new hero must stand at the checkpoint, armed and
  // protected, when the call returns.
  nubo::NuboControl* hero = play.Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_NE(hero, dead.Get());
  EXPECT_EQ(hero->Position(), point.Position()) << "at the checkpoint";
  EXPECT_NE(hero->GetObject().FindInChildren<nubo::NuboGunHeart>(), nullptr);
  EXPECT_TRUE(hero->GetNuboPropeties()->IsDefend()) << "protected for a while";
  EXPECT_EQ(play.Properties().State(), nubo::GameState::Active);
  play.Frames(60);
  // Sixty frames add one second. The tolerance of 0.05 is three frames.
  EXPECT_NEAR(play.Properties().PlayTime(), played + 1.f, 0.05f) << "the clock goes on from where it stopped";
  EXPECT_FALSE(dead) << "the dead hero is gone";
}

// A rented gun is charged one use for each load; without uses the default gun is loaded and the
// rented one is not charged. A gun change during play is fitted to the hero.
TEST(GameLoader, RentedGunsCostAUseForEachLoad) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  UserData::SetSelectGunData(1);
  nubo::GunScriptable* bomb = UserData::GunSelect();
  ASSERT_NE(bomb, nullptr);
  // The rest depends on exactly one use: the gun change spends it, 1 to 0, and the replay then
  // finds none and falls back to the default gun.
  ASSERT_EQ(bomb->NumberUsing(), 1);

  play.control->OnChange_Gun();
  // The change is given ten frames to load the gun and fit it to the hero already in play.
  play.Frames(10);
  EXPECT_EQ(play.ui->gunChanges, 1);
  EXPECT_NE(play.Hero()->GetObject().FindInChildren<nubo::NuboGunBomb>(), nullptr);
  EXPECT_EQ(bomb->NumberUsing(), 0);
  EXPECT_EQ(play.Loader().GunData(), bomb);

  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  EXPECT_EQ(bomb->NumberUsing(), 0) << "not charged below nothing";
  EXPECT_EQ(play.Loader().GunData(), play.Loader().DefaultGun());
  EXPECT_NE(play.Hero()->GetObject().FindInChildren<nubo::NuboGunHeart>(), nullptr);
}

TEST(GameLoader, ALevelPlacedUnderTheLoaderSurvivesOnlyTheTestStart) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  const engine::Ref<nubo::LevelControl> loaded(play.control->Level());
  // Startup is the test start, which plays a level it finds under the loader. Replay, used further
  // down, is the full start and clears such a level away.
  play.control->Startup();
  ASSERT_TRUE(play.RunUntilShown(2));
  EXPECT_FALSE(loaded) << "the loader's own level is not kept";
  EXPECT_NE(play.control->Level(), nullptr) << "without a placed level the selected one is built";

  std::string error;
  // The 30 becomes the level's time and serves as its mark: LevelTime() equal to 30 means the
  // placed level is played, any other value means the selected one.
  auto prefab = play.engine->Assets().Prefabs().Parse(control_testing::LevelPrefab(30), "placed.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  play.engine->Assets().Prefabs().Instantiate(*prefab, &play.Loader().GetObject(), error);
  play.Frames(1);
  play.control->Startup();
  ASSERT_TRUE(play.RunUntilShown(3));
  ASSERT_NE(play.control->Level(), nullptr);
  EXPECT_EQ(play.Properties().LevelTime(), 30) << "the placed level is played";
  const engine::Ref<nubo::LevelControl> placed(play.control->Level());
  play.control->Replay();
  play.Frames(1);
  EXPECT_FALSE(placed) << "a full start destroys it";
  ASSERT_TRUE(play.RunUntilShown(4));
  EXPECT_NE(play.Properties().LevelTime(), 30);
}

// A level, skin or gun that cannot be loaded is logged with its file and the game goes home.
TEST(GameLoader, WhatCannotBeLoadedIsNamedAndTheGameGoesHome) {
  struct Case {
    const char* missing;
    std::string maps;
    // Edits the selected skin or gun, so the user data must exist when it runs and the load must
    // not have read it yet. It is empty where the maps already name the missing level.
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"Level/0_Test/2_Nowhere",
       "[{folderName: 0_Test, levels: [{templateName: 2_Nowhere}]}, {folderName: 9, levels: []}]",
       {}},
      {"Zandrel/Skin/nowhere", control_testing::kTestMaps,
       [] { UserData::SkinSelect()->skinTemplate = "nowhere"; }},
      {"Zandrel/Gun/nowhere", control_testing::kTestMaps,
       [] { UserData::GunSelect()->gunTemplate = "nowhere"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Play play(c.maps, c.spoil);
    // Going home may destroy the play screen in the middle of the loop. The Ref then turns false,
    // which ends the loop and keeps the check inside from reading a dead object.
    const engine::Ref<control_testing::RecordingPlayUI> ui(play.ui);
    for (int i = 0; i < 30 && ui; ++i) {
      play.Frames(1);
      EXPECT_EQ(ui ? ui->shows : 0, 0) << "the level never starts";
    }
    play.Frames(10);
    EXPECT_TRUE(play.Logged(engine::LogLevel::Error, c.missing)) << "the file is named";
    // The home scene itself belongs to the screens; where it is missing the engine names it.
    EXPECT_TRUE(play.engine->Assets().SceneName() == nubo::GameControl::kHomeScene ||
                play.Logged(engine::LogLevel::Error, "missing prefab 'scenes/home'"))
        << "the home scene was asked for";
  }
}

}  // namespace
