// The end buildings in a real room: the castle's and the gate's sequences, timed by the victory sound,
// and their fireworks.
#include <string>

#include "engine/render/particle_system.h"
#include "gameplay/hero/skin/skin_color.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/objects/mission/mission_castle.h"
#include "gameplay/objects/mission/mission_gate.h"
#include "room_fixture.h"

namespace {

/// A building from its shipped prefab with a designer's override, the hero standing at its gate.
struct Building {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("end", 0, true);
  engine::Object* object = nullptr;
  nubo::NuboControl* nubo = nullptr;

  Building(const std::string& prefab, const std::string& components) {
    object = room.PlaceText("extends: " + prefab + "\ncomponents:\n" + components, map, {8, 0});
    nubo = &room.AddNubo(map, 8);
    nubo->OnBegin_Victory();
  }
  float Alpha() const { return nubo->GetSkinControl()->GetSkinColor()->GetColor_Alpha(); }
  /// Seconds from now until the victory callback; -1 when it never comes within `limit`.
  float SecondsToVictory(float limit = 15) {
    for (int frame = 0; frame < static_cast<int>(limit / engine::kFrameTime); ++frame) {
      if (room.victories > 0) return frame * engine::kFrameTime;
      room.Frames(1);
    }
    return -1;
  }
  std::vector<engine::ParticleSystem*> Fireworks() const {
    std::vector<engine::ParticleSystem*> out;
    object->FindAllInChildren(out);
    return out;
  }
};

TEST(MissionTest, TheCastleEndsWhenItsVictorySoundHasPlayedAndNoEarlierThanItsSteps) {
  const struct {
    const char* clip;
    float seconds;
  } cases[] = {
      {"audio/victory", 0},  // its own length, which is longer than the steps
      // Gate up, doorway, a fade of one second, gate down, the settle: 2.75 s and the fade.
      {"audio/stomp", 3.75f},
  };
  for (const auto& c : cases) {
    Building castle("prefabs/mission/castle",
                    std::string("  MissionCastle: {clipVictory: ") + c.clip + "}\n");
    auto* building = castle.object->Find<nubo::MissionCastle>();
    engine::Object& gate = *castle.object->FindPath("Door/Gate");
    building->OnGameVictory(*castle.nubo);
    EXPECT_FALSE(castle.nubo->IsCutScenes());
    castle.room.Seconds(0.8f);
    EXPECT_FLOAT_EQ(gate.LocalPosition().y, 1.4f);
    castle.room.Seconds(1.8f);
    EXPECT_EQ(castle.Alpha(), 0.f);
    const float rest = castle.SecondsToVictory();
    const float expected = c.seconds > 0 ? c.seconds : building->ClipVictory().Length();
    if (c.seconds == 0) {
      EXPECT_GT(expected, 3.75f);
    }
    EXPECT_NEAR(2.6f + rest, expected, 0.1f) << c.clip;
    EXPECT_EQ(gate.LocalPosition().y, 0.f);
    EXPECT_EQ(castle.room.victories, 1);
  }
}

TEST(MissionTest, TheGateSwingsOpenAndShut) {
  Building gate("prefabs/mission/gate", "  MissionGate: {clipVictory: audio/stomp}\n");
  auto* building = gate.object->Find<nubo::MissionGate>();
  const auto* doors = gate.object->FindPath("Doors")->Find<engine::SpriteRenderer>();
  const engine::Sprite* closed = doors->GetSprite();
  building->OnGameVictory(*gate.nubo);
  EXPECT_NE(doors->GetSprite(), closed);
  gate.room.Seconds(2.3f);
  EXPECT_EQ(gate.Alpha(), 0.f);
  EXPECT_EQ(doors->GetSprite(), closed);
  // Open, doorway, a fade of one second, shut, the settle: 2.25 s and the fade.
  EXPECT_NEAR(2.3f + gate.SecondsToVictory(), 3.25f, 0.1f);
}

TEST(MissionTest, FireworksBurstFromTheWalkUntilTheEndAndOnlyWhereTheBuildingHasThem) {
  Building castle("prefabs/mission/castle", "  MissionCastle: {}\n");
  auto* building = castle.object->Find<nubo::MissionCastle>();
  for (auto* effect : castle.Fireworks()) EXPECT_FALSE(effect->GetObject().ActiveSelf());
  building->OnVictoryEffect();
  building->OnVictoryEffect();
  int bursting = 0;  // frames with sparks in the air
  for (int frame = 0; frame < 180; ++frame) {
    castle.room.Frames(1);
    for (auto* effect : castle.Fireworks()) {
      if (effect->ParticleCount() == 0) continue;
      ++bursting;
      // Each burst is set off within the building's ranges, above it.
      EXPECT_GE(effect->LocalPosition().y, 4.6f);
      EXPECT_LE(std::abs(effect->LocalPosition().x), 2.4f);
    }
  }
  EXPECT_TRUE(building->IsFirework());
  EXPECT_GT(bursting, 0);
  building->OnGameVictory(*castle.nubo);
  ASSERT_GE(castle.SecondsToVictory(), 0.f);
  castle.room.Frames(1);
  EXPECT_FALSE(building->IsFirework());
  for (auto* effect : castle.Fireworks()) EXPECT_FALSE(effect->GetObject().ActiveSelf());

  Building quiet("prefabs/mission/castle", "  MissionCastle: {isEnableFireworkEffects: false}\n");
  auto* still = quiet.object->Find<nubo::MissionCastle>();
  still->OnVictoryEffect();
  for (int frame = 0; frame < 180; ++frame) {
    quiet.room.Frames(1);
    for (auto* effect : quiet.Fireworks()) EXPECT_EQ(effect->ParticleCount(), 0u);
  }
  EXPECT_FALSE(still->IsFirework());
}

}  // namespace
