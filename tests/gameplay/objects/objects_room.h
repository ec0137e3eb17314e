#pragma once
/// A small room for the placed objects: ground, a hero body under real physics, the game control and
/// the scene's pools, all from the shipped prefabs.

#include <memory>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/box/i_box.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/tiled_control.h"
#include "support/test_engine.h"

namespace objects_test {

/// Bumps the box its head hits while rising, as the walking hero does.
class HeadBump final : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& hit) override {
    if (hit.normal.y >= -0.5f) return;  // the normal points from the box toward the hero: down
    if (auto* box = hit.other.Find<nubo::IBox>())
      if (auto* nubo = Find<nubo::NuboControl>()) box->OnPlayer_Collide(*nubo);
  }
};

struct ObjectsRoom {
  std::unique_ptr<engine::Engine> engine;
  engine::Object* room = nullptr;
  nubo::MapControl* map = nullptr;
  nubo::GameControl* control = nullptr;
  nubo::GameProperties* properties = nullptr;
  nubo::NuboControl* nubo = nullptr;
  engine::Object* camera = nullptr;

  /// `config` with graphics on draws the room; the default is logic only.
  explicit ObjectsRoom(engine::EngineConfig config = testing_support::LogicConfig()) {
    engine = std::make_unique<engine::Engine>(config, [](engine::ComponentRegistry& r) {
      nubo::RegisterAllComponents(r);
      r.Add<HeadBump>("HeadBump");
    });
    engine::Engine& e = *engine;
    for (const char* pool : {"prefabs/coin/coin_manager", "prefabs/coin/text_manager",
                             "prefabs/item/item_manager", "prefabs/box/box_effect_manager"})
      e.Assets().Prefabs().Instantiate(pool);
    engine::Object& game = e.CreateObject("Game");
    control = &game.Add<nubo::GameControl>();
    properties = &game.Add<nubo::GameProperties>();
    control->SetGameProperties(properties);

    room = &e.CreateObject("Room");
    map = &room->Add<nubo::MapControl>();
    room->Add<nubo::TiledControl>().SetRect({-5, -1, 20, 12});
    map->SetGameControl(control);

    // The room camera: 10 units high at 1280 x 720, so 17.8 wide.
    camera = &e.CreateObject("Camera", room);
    camera->Add<engine::Camera>().SetOrthographicSize(5);
    camera->Add<nubo::CameraRect>();
    map->SetCamera(&camera->Add<nubo::CameraFollow>());

    engine::Object& ground = e.CreateObject("Ground", room);
    ground.SetLayer(e.Physics().LayerIndex("Ground"));
    ground.SetPosition({15, -0.5f});
    ground.Add<engine::Rigidbody>().SetType(engine::BodyType::Static);
    ground.Add<engine::BoxCollider>().SetSize({40, 1});

    engine::Object& hero = e.CreateObject("Nubo", room);
    hero.SetLayer(e.Physics().LayerIndex("Player"));
    hero.SetPosition({0, 0.48f});
    auto& body = hero.Add<engine::Rigidbody>();
    body.SetConstraints(engine::kFreezeRotation);
    hero.Add<engine::BoxCollider>().SetSize({0.5f, 0.95f});
    hero.Add<nubo::NuboPropeties>();
    nubo = &hero.Add<nubo::NuboControl>();
    hero.Add<HeadBump>();
    nubo->Startup(properties);
    nubo->OnChange_Map(hero.Position(), map);
    properties->SetNubo(nubo);

    nubo::CoinManager::Instance()->Startup(*control);
    if (auto* items = e.FindFirst<nubo::ItemManager>()) items->Startup(*control);
    testing_support::RunFrames(e, 1);
  }

  /// A shipped prefab placed in the room.
  engine::Object& Place(const char* prefab, engine::Vec2 at) {
    engine::Object* o = engine->Assets().Prefabs().Instantiate(prefab, room);
    o->SetPosition(at);
    return *o;
  }

  /// The hero jumps from where it stands.
  void Jump(float speed) { nubo->Find<engine::Rigidbody>()->SetVelocity({0, speed}); }

  void Frames(int n) { testing_support::RunFrames(*engine, n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace objects_test
