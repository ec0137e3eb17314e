// A level played through the game control: the loader builds the selected level with the skin and gun,
// then victory, game over, time-out, rescue, replay and the next level store and log what they should.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "data/gun_scriptable.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/pipe/check_point_control.h"
#include "gameplay/objects/pipe/check_point_manager.h"

namespace {

using control_testing::Play;
using nubo::GameData;
using nubo::UserData;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(GameControl, ReplayBuildsTheSelectedLevelWithSkinAndGunBehindTheBar) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  EXPECT_EQ(play.ui->hides, 1) << "the screen is hidden when the load begins";
  EXPECT_FLOAT_EQ(play.ui->showDelay, nubo::GameControl::kShowDelay);

  const auto& progress = play.Bar()->progress;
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
  EXPECT_EQ(level->GetObject().Parent(), &play.Loader().GetObject());
  EXPECT_EQ(hero->GetObject().Parent(), &play.Loader().GetObject());
  EXPECT_NE(hero->GetObject().FindDescendant("Body"), nullptr) << "the skin is built on the hero";
  EXPECT_NE(hero->GetObject().FindDescendant("Pistol"), nullptr) << "and the default gun";
  EXPECT_EQ(hero->Position(), (engine::Vec2{2, 1})) << "the start pipe put the hero in the first room";

  nubo::GameProperties& properties = play.Properties();
  EXPECT_EQ(properties.State(), nubo::GameState::Active);
  EXPECT_EQ(properties.GameLevel(), 1);
  EXPECT_EQ(properties.LevelTime(), 10);
  EXPECT_EQ(properties.Nubo(), hero);
  EXPECT_EQ(GameData::TotalPlayCount(), 1);
  EXPECT_EQ(play.engine->Log().ErrorCount(), 0u);
}

// Stars by the level's fractions of its 1000 points: 0.5 for two, 0.8 for three.
TEST(GameControl, VictoryGivesStarsByTheLevelsFractionsAndStoresTheRecord) {
  struct Case {
    int score, stars;
  };
  for (const Case c : {Case{800, 3}, Case{799, 2}, Case{500, 2}, Case{499, 1}, Case{0, 1}}) {
    SCOPED_TRACE(c.score);
    Play play;
    ASSERT_TRUE(play.RunUntilShown());
    play.Properties().Add_Score({0, 0}, c.score);
    play.Properties().Add_Coin(7);
    play.Frames(90);
    play.Hero()->OnEnd_Victory();

    ASSERT_EQ(play.ui->victories.size(), 1u);
    const auto& v = play.ui->victories[0];
    EXPECT_EQ(v.star, c.stars);
    EXPECT_EQ(v.score, c.score);
    EXPECT_EQ(v.coin, 7);
    EXPECT_EQ(v.highScore, 0) << "the best from before this play";
    EXPECT_FALSE(v.isEndGame);

    nubo::GameData* data = nubo::DataManager::Instance()->GetGameData();
    nubo::LevelData& first = data->maps[0].levels[0];
    EXPECT_EQ(first.Star(), c.stars);
    EXPECT_EQ(first.HighScore(), c.score);
    EXPECT_EQ(first.NumberComplete(), 1);
    EXPECT_EQ(GameData::LevelSelect(), 1) << "the next level is selected";
    EXPECT_EQ(GameData::LevelCurrent(), 1) << "and unlocked";
    EXPECT_EQ(play.Properties().State(), nubo::GameState::Deactive);

    const auto records = play.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_TRUE(Contains(records.back(),
                         "\"level\":1,\"difficulty\":\"normal\",\"duration\":1,\"status\":\"pass\","
                         "\"where\":\"NormalMore\""))
        << records.back();
  }
}

TEST(GameControl, StarsOfALevelWithoutScoreAreThree) {
  EXPECT_EQ(nubo::GameControl::StarsFor(0, 0, 0.5f, 0.8f), 3);
  EXPECT_EQ(nubo::GameControl::StarsFor(12, 0, 0.5f, 0.8f), 3);
}

// The next level keeps the hero's size and free fire; the screens' replay starts small and spends a
// stored grow booster again. A second win of a level logs a repass, a death there a fail after passing.
TEST(GameControl, NextPlayKeepsTheHeroAndReplayStartsAfresh) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  UserData::AddItemSuper(2);
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  EXPECT_EQ(UserData::ItemSuper(), 1) << "a small hero spends a grow booster";
  EXPECT_EQ(play.Properties().NuboBodyState(), nubo::BodyState::Super);

  play.Hero()->OnEnd_Victory();
  play.ui->GameControl_NextPlay();
  ASSERT_TRUE(play.RunUntilShown(3));
  EXPECT_EQ(play.Properties().GameLevel(), 2);
  EXPECT_EQ(play.Properties().LevelTime(), 20);
  EXPECT_EQ(play.Properties().NuboBodyState(), nubo::BodyState::Super);
  EXPECT_EQ(UserData::ItemSuper(), 1) << "a hero who kept his size spends nothing";

  GameData::Level_SetSelect(0);
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(4));
  EXPECT_EQ(UserData::ItemSuper(), 0) << "after the replay the hero starts small again";
  play.Hero()->Set_Over(nubo::OverState::Die);
  EXPECT_TRUE(Contains(play.Records().back(), "\"status\":\"failafterpassed\"")) << play.Records().back();
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(5));
  play.Hero()->OnEnd_Victory();
  EXPECT_TRUE(Contains(play.Records().back(), "\"status\":\"repass\"")) << play.Records().back();
}

TEST(GameControl, TimeOutEndsThePlayOnceWithoutRescue) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  play.engine->FindFirst<nubo::CheckPointControl>()->OnActive_CheckPoint();
  // 10 seconds of frames, less the ones already run since the level started.
  int frames = 0;
  while (play.ui->timeOutPopups.empty() && frames < 700) {
    play.Frames(1);
    ++frames;
  }
  ASSERT_EQ(play.ui->timeOutPopups.size(), 1u);
  EXPECT_EQ(play.ui->timeOutPopups[0], nubo::GameProperties::kTimeOutPopup);
  EXPECT_GE(play.Properties().PlayTime(), 10.f);
  EXPECT_LT(play.Properties().PlayTime(), 10.f + 1.5f * engine::kFrameTime);
  ASSERT_EQ(play.ui->overs.size(), 1u);
  EXPECT_EQ(play.ui->overs[0].state, nubo::OverState::TimeOut);
  EXPECT_FALSE(play.ui->overs[0].ieRescue) << "a time-out is never continued";
  play.Frames(120);
  EXPECT_EQ(play.ui->timeOutPopups.size(), 1u);
  EXPECT_TRUE(Contains(play.Records().back(), "\"duration\":10,\"status\":\"fail\""))
      << play.Records().back();
}

TEST(GameControl, ADeathPastACheckpointIsContinuedThereAndTheClockGoesOn) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  play.Hero()->Set_Over(nubo::OverState::Die);
  ASSERT_EQ(play.ui->overs.size(), 1u);
  EXPECT_FALSE(play.ui->overs[0].ieRescue) << "no checkpoint yet";

  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  play.engine->FindFirst<nubo::CheckPointControl>()->OnActive_CheckPoint();
  play.Frames(120);
  const float played = play.Properties().PlayTime();
  nubo::NuboControl* dead = play.Hero();
  dead->Set_Over(nubo::OverState::Die);
  ASSERT_EQ(play.ui->overs.size(), 2u);
  EXPECT_TRUE(play.ui->overs[1].ieRescue);

  play.ui->GameControl_Rescue();
  nubo::NuboControl* hero = play.Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_NE(hero, dead);
  EXPECT_EQ(hero->Position(), (engine::Vec2{9, 1})) << "at the checkpoint";
  EXPECT_NE(hero->GetObject().FindDescendant("Pistol"), nullptr);
  EXPECT_EQ(play.Properties().State(), nubo::GameState::Active);
  play.Frames(60);
  EXPECT_NEAR(play.Properties().PlayTime(), played + 1.f, 0.05f);
  EXPECT_EQ(play.engine->FindAll<nubo::NuboControl>(true).size(), 1u) << "the dead hero is gone";
}

// A rented gun is charged one use for each level start; without uses the default gun is loaded and
// the rented one is not charged. A gun change during play is fitted to the hero.
TEST(GameLoader, RentedGunsCostAUseForEachStart) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  UserData::SetSelectGunData(1);
  nubo::GunScriptable* fire = UserData::GunSelect();
  ASSERT_NE(fire, nullptr);
  ASSERT_EQ(fire->NumberUsing(), 1);

  play.control->OnChange_Gun();
  play.Frames(10);
  EXPECT_EQ(play.ui->gunChanges, 1);
  EXPECT_NE(play.Hero()->GetObject().FindDescendant("Fire"), nullptr);
  EXPECT_EQ(fire->NumberUsing(), 0);
  EXPECT_EQ(play.Loader().GunData(), fire);

  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(2));
  EXPECT_EQ(fire->NumberUsing(), 0) << "not charged below nothing";
  EXPECT_EQ(play.Loader().GunData(), play.Loader().DefaultGun());
  EXPECT_NE(play.Hero()->GetObject().FindDescendant("Pistol"), nullptr);
}

TEST(GameLoader, ALevelPlacedUnderTheLoaderSurvivesOnlyTheTestStart) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  const engine::Ref<nubo::LevelControl> loaded(play.control->Level());
  play.control->Startup();
  ASSERT_TRUE(play.RunUntilShown(2));
  EXPECT_FALSE(loaded) << "the loader's own level is not kept";
  EXPECT_NE(play.control->Level(), nullptr) << "without a placed level the selected one is built";

  std::string error;
  auto prefab = play.engine->Assets().Prefabs().Parse(control_testing::LevelPrefab(30), "placed.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  play.engine->Assets().Prefabs().Instantiate(*prefab, &play.Loader().GetObject(), error);
  play.Frames(1);
  play.control->Startup();
  ASSERT_TRUE(play.RunUntilShown(3));
  ASSERT_NE(play.control->Level(), nullptr);
  EXPECT_EQ(play.Properties().LevelTime(), 30) << "the placed level is played";
  play.control->Replay();
  play.Frames(1);
  EXPECT_EQ(play.control->Level(), nullptr);
  ASSERT_TRUE(play.RunUntilShown(4));
  EXPECT_EQ(play.Properties().LevelTime(), 10) << "a full start builds the selected level instead";
}

// A level, skin or gun that cannot be loaded is logged with its file and the game goes home.
TEST(GameLoader, WhatCannotBeLoadedIsNamedAndTheGameGoesHome) {
  for (const std::string missing :
       {"Level/1_The_Forest/1_Lv.yaml", "Zandrel/Skin/nubo.yaml", "Zandrel/Gun/pistol.yaml"}) {
    SCOPED_TRACE(missing);
    Play play(missing);
    const engine::Ref<control_testing::RecordingPlayUI> ui(play.ui);
    for (int i = 0; i < 30 && ui; ++i) {
      play.Frames(1);
      EXPECT_EQ(ui ? ui->shows : 0, 0) << "the level never starts";
    }
    play.Frames(10);
    const std::string path = missing.substr(0, missing.size() - 5);
    EXPECT_TRUE(play.Logged(engine::LogLevel::Error, path)) << "the file is named";
    EXPECT_EQ(play.engine->Assets().SceneName(), nubo::GameControl::kHomeScene);
    EXPECT_EQ(play.engine->FindFirst<nubo::GameControl>(true), nullptr) << "the play scene is gone";
  }
}

}  // namespace
