// Levels and rooms: which room starts, what each room initialises, and the tile culling window.
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/map_item.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/tiled_control.h"
#include "gameplay/tmp_object.h"
#include "support/test_engine.h"

namespace nubo {
namespace {

/// A trick object that counts what its room asks of it.
class CountingTrick final : public TmpObject {
 public:
  int inits = 0, rescues = 0;
  void OnRecuse_Nubo() override { ++rescues; }

 protected:
  void Init_Child() override { ++inits; }
};

struct Level {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  LevelControl* level = nullptr;
  std::vector<MapControl*> rooms;

  /// Rooms in order; those marked true have an exit pipe that can start the level.
  explicit Level(std::initializer_list<bool> startPipes) {
    engine::Object& root = engine->CreateObject("Level");
    level = &root.Add<LevelControl>();
    int i = 0;
    for (bool start : startPipes) {
      engine::Object& room = engine->CreateObject("Room" + std::to_string(i++), &root);
      MapControl& map = room.Add<MapControl>();
      room.Add<TiledControl>();
      if (start) map.Fill().mainPipeOut = &engine->CreateObject("Pipe", &room).Add<nubo::PipeOutPoint>();
      rooms.push_back(&map);
    }
  }
  bool Active(int i) const { return rooms[static_cast<std::size_t>(i)]->GetObject().ActiveSelf(); }
};

TEST(LevelRooms, TheFirstRoomWithAStartPipeStartsTheLevel) {
  Level a({false, true, true});
  a.level->Init(nullptr);
  EXPECT_EQ(a.level->PipeStart(), a.rooms[1]->MainPipeOut());
  EXPECT_FALSE(a.Active(0));
  EXPECT_TRUE(a.Active(1));
  EXPECT_FALSE(a.Active(2));
  // A designer's start pipe leaves every room waiting for the hero.
  Level b({true, true});
  engine::Object& elsewhere = b.engine->CreateObject("Pipe");
  b.level->SetPipeStart(&elsewhere.Add<nubo::PipeOutPoint>());
  b.level->Init(nullptr);
  EXPECT_FALSE(b.Active(0));
  EXPECT_FALSE(b.Active(1));
}

TEST(LevelRooms, RoomsInitialiseTheirObjectsAndPassOnRescues) {
  Level l({true});
  MapControl& room = *l.rooms[0];
  engine::Object& trickObject = l.engine->CreateObject("Trick", &room.GetObject());
  auto& trick = trickObject.Add<CountingTrick>();
  auto& coin = l.engine->CreateObject("Coin", &room.GetObject()).Add<CoinItem>();
  engine::Object& gone = l.engine->CreateObject("Gone", &room.GetObject());
  auto& goneCoin = gone.Add<CoinItem>();
  MapControl::Contents contents = room.Fill();
  contents.tmpObjects.emplace_back(&trick);
  contents.coinItems.emplace_back(&goneCoin);
  contents.coinItems.emplace_back(&coin);
  contents.totalCoin = 3;
  contents.totalScore = 250;
  gone.DestroyImmediate();  // an emptied entry is passed over
  engine::Object& controlObject = l.engine->CreateObject("Control");
  auto& control = controlObject.Add<GameControl>();
  auto& properties = controlObject.Add<GameProperties>();
  auto& nubo = l.engine->CreateObject("Nubo").Add<NuboControl>();
  control.SetGameProperties(&properties);
  properties.SetNubo(&nubo);

  l.level->Init(&control);
  EXPECT_EQ(coin.Map(), &room);
  EXPECT_EQ(trick.inits, 1);
  EXPECT_TRUE(trick.IsInit());
  EXPECT_EQ(trick.Map(), &room);
  EXPECT_EQ(trick.Nubo(), &nubo);
  EXPECT_EQ(l.level->TotalCoin(), 3);
  EXPECT_EQ(l.level->TotalScore(), 250);
  l.level->OnRecuse_Nubo();
  EXPECT_EQ(trick.rescues, 1);
}

TEST(LevelRooms, DesignerValuesAreKeptInRange) {
  Level l({});
  l.level->SetTime(0);
  l.level->SetScoreStars(-0.5f, 0.9f, 0.4f);
  EXPECT_EQ(l.level->Time(), 1);
  EXPECT_EQ(l.level->ScoreStar_1(), 0);
  EXPECT_FLOAT_EQ(l.level->ScoreStar_2(), 0.9f);
  EXPECT_FLOAT_EQ(l.level->ScoreStar_3(), 0.9f);
}

/// A room 60 units wide whose camera sees 10 units across, with one tile sprite at `x` (and more
/// tiles at `others`).
struct CulledTile {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  CameraFollow* camera = nullptr;
  Map::Item* item = nullptr;
  engine::SpriteRenderer* render = nullptr;
  std::vector<engine::SpriteRenderer*> renders;  // the first tile's, then the others'

  explicit CulledTile(float x, bool withSprite = true, std::initializer_list<float> others = {}) {
    engine->Window().Resize(1000, 1000);
    engine::Object& root = engine->CreateObject("Level");
    auto& level = root.Add<LevelControl>();
    engine::Object& roomObject = engine->CreateObject("Room", &root);
    auto& room = roomObject.Add<MapControl>();
    auto& tiled = roomObject.Add<TiledControl>();
    tiled.SetRect({0, 0, 60, 11.56f});
    engine::Object& cam = engine->CreateObject("Camera", &roomObject);
    cam.Add<engine::Camera>();
    cam.Add<CameraRect>();
    camera = &cam.Add<CameraFollow>();
    room.Fill().cam = camera;
    std::vector<float> xs{x};
    xs.insert(xs.end(), others.begin(), others.end());
    for (float at : xs) {
      engine::Object& tile = engine->CreateObject("Tile", &roomObject);
      auto& r = tile.Add<engine::SpriteRenderer>();
      if (withSprite) r.SetSprite("art/forest#ground-top-0");
      // The forest tile's pivot is its centre: its rectangle starts at x.
      tile.SetPosition({at + 0.34f, 2});
      auto& added = tile.Add<Map::ItemGround>();
      tiled.AddItem(added);
      renders.push_back(&r);
      if (!item) item = &added;
    }
    render = renders.front();
    level.Init(nullptr);
    roomObject.SetActive(true);  // the hero is in it
  }
  bool DrawnWithCameraAt(float x) {
    camera->SetPosition({x, 6});
    testing_support::RunFrames(*engine, 1);
    return render->Enabled();
  }
  /// Which tiles are drawn, in order, with the camera at x.
  std::vector<bool> DrawnAt(float x) {
    DrawnWithCameraAt(x);
    std::vector<bool> out;
    for (const auto* r : renders) out.push_back(r->Enabled());
    return out;
  }
};

TEST(LevelRooms, TilesDrawOnlyWhileTheCameraIsNear) {
  CulledTile t(20);
  EXPECT_NEAR(t.item->MinCamPosX(), 14.9f, 1e-4f);
  EXPECT_NEAR(t.item->MaxCamPosX(), 25.78f, 1e-4f);
  struct Case {
    float cameraX;
    bool drawn;
  };
  for (const Case& c : {Case{14.8f, false}, Case{14.95f, true}, Case{20, true}, Case{25.7f, true},
                        Case{25.9f, false}, Case{40, false}, Case{15, true}})
    EXPECT_EQ(t.DrawnWithCameraAt(c.cameraX), c.drawn) << c.cameraX;
  // A wider window widens every tile's window, so nothing goes missing at the view's edges.
  t.engine->Window().Resize(2100, 900);
  EXPECT_TRUE(t.DrawnWithCameraAt(12));
  EXPECT_NEAR(t.item->MinCamPosX(), 20 - 11.6667f - 0.1f, 1e-3f);
  // The window moves with a tile that moves (a platform's).
  t.item->SetPosition(t.item->Position() + engine::Vec2{10, 0});
  EXPECT_TRUE(t.DrawnWithCameraAt(40));
}

// The room's grid tests only the tiles near the camera, and those it drew the frame before.
TEST(LevelRooms, OnlyTheTilesNearTheCameraAreDrawnWhereverItGoes) {
  CulledTile t(20, true, {30, 50, 51});
  using Drawn = std::vector<bool>;
  EXPECT_EQ(t.DrawnAt(20), (Drawn{true, false, false, false}));
  EXPECT_EQ(t.DrawnAt(26), (Drawn{false, true, false, false}));
  EXPECT_EQ(t.DrawnAt(50.5f), (Drawn{false, false, true, true}));  // a jump
  EXPECT_EQ(t.DrawnAt(20), (Drawn{true, false, false, false}));
  // A tile moved into the camera's view is drawn there, and no longer where it was.
  t.renders[2]->GetObject().SetPosition(t.renders[2]->GetObject().Position() - engine::Vec2{30, 0});
  EXPECT_EQ(t.DrawnAt(20), (Drawn{true, false, true, false}));
  EXPECT_EQ(t.DrawnAt(50.5f), (Drawn{false, false, false, true}));
}

TEST(LevelRooms, ATileWithoutASpriteIsLeftAlone) {
  CulledTile t(20, false);
  EXPECT_TRUE(t.item->IsInit());
  EXPECT_FALSE(t.item->IsRender());
  EXPECT_TRUE(t.DrawnWithCameraAt(50));  // never switched off
}

TEST(LevelRooms, TilePositionsRoundHalvesToEven) {
  CulledTile t(20);
  struct Case {
    engine::Vec2 at, tiles;
  };
  for (const Case& c :
       {Case{{1.36f, -0.68f}, {2, -1}}, Case{{0.34f, 0}, {0, 0}}, Case{{1.02f, 1.7f}, {2, 2}}}) {
    t.item->SetPosition(c.at);
    EXPECT_EQ(t.item->TitlePos(), c.tiles) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace nubo
