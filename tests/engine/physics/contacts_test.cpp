// Contact and trigger callbacks: who hears them, in what order, exactly once.
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/physics_scene.h"

namespace physics_test {
namespace {

/// Frame markers split the shared log; each frame's callbacks must come exits, then enters, then stays.
void ExpectOrderedFrames(const std::vector<std::string>& log) {
  auto rank = [](const std::string& line) {
    if (line.find(":Exit:") != std::string::npos || line.find(":TriggerExit:") != std::string::npos) return 0;
    if (line.find(":Enter:") != std::string::npos || line.find(":TriggerEnter:") != std::string::npos)
      return 1;
    return 2;
  };
  int last = 0;
  for (const auto& line : log) {
    if (line == "--") {
      last = 0;
      continue;
    }
    EXPECT_GE(rank(line), last) << line;
    last = rank(line);
  }
}

/// For each receiver and other object: Enter, any Stays, Exit, and again; never two Enters in a row.
void ExpectPairedOnce(const std::vector<std::string>& log) {
  std::map<std::string, bool> inside;
  for (const auto& line : log) {
    if (line == "--") continue;
    const auto first = line.find(':'), second = line.rfind(':');
    const std::string kind = line.substr(first + 1, second - first - 1);
    const std::string who = line.substr(0, first) + "/" + line.substr(second + 1);
    bool& in = inside[who];
    if (kind == "Enter" || kind == "TriggerEnter") {
      EXPECT_FALSE(in) << "second enter: " << line;
      in = true;
    } else {
      EXPECT_TRUE(in) << "without an enter: " << line;
      if (kind == "Exit" || kind == "TriggerExit") in = false;
    }
  }
}

TEST(PhysicsContacts, ReachBothObjectsAndTheBodysObjectInCreationOrder) {
  Scene s;
  std::vector<std::string> log;
  BoxCollider& ground = s.Box({0, -0.5f}, {6, 1}, "ground");
  ground.GetObject().Add<Recorder>().log = &log;
  Object& crate = s.engine->CreateObject("crate");
  crate.SetPosition({0, 0.6f});
  crate.Add<Rigidbody>();
  crate.Add<Recorder>().log = &log;
  Object& shell = s.engine->CreateObject("shell", &crate);
  shell.Add<BoxCollider>().SetSize({0.5f, 0.5f});
  shell.Add<Recorder>().log = &log;

  for (int f = 0; f < 30 && log.empty(); ++f) s.Frame();
  // The ground was made first; the shell's collider is carried by the crate's body.
  EXPECT_EQ(log,
            (std::vector<std::string>{"ground:Enter:crate", "shell:Enter:ground", "crate:Enter:ground"}));
  log.clear();
  s.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"ground:Stay:crate", "shell:Stay:ground", "crate:Stay:ground"}));

  // Deactivated, it leaves the world; the ground hears once, at the next step.
  crate.SetActive(false);
  log.clear();
  s.Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"ground:Exit:crate"}));

  // Moved while away, it comes back where its object is, and lands again.
  crate.SetPosition({2, 1.5f});
  crate.SetActive(true);
  log.clear();
  s.Frame();
  EXPECT_NEAR(shell.Find<Collider>()->Bounds().Center().x, 2, 1e-4f);
  EXPECT_GT(shell.Find<Collider>()->Bounds().y, 0.5f);
  s.Frames(40);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "ground:Enter:crate");
  EXPECT_NEAR(crate.Position().y, 0.25f, 0.03f);

  // Destroyed at the end of the frame, it simply stops: nobody hears of a collider that is gone.
  crate.Destroy();
  s.Frame();
  log.clear();
  s.Frames(3);
  EXPECT_TRUE(log.empty());
}

TEST(PhysicsContacts, EnterAndExitOncePerPairAcrossTilesInFrameOrder) {
  for (int start = 0; start < 10; ++start) {
    Scene s;
    std::vector<std::string> log;
    for (int i = 0; i < 12; ++i) {
      BoxCollider& tile =
          s.Box({(i + 0.5f) * kTile, -kTile / 2}, {kTile, kTile}, ("tile" + std::to_string(i)).c_str());
      tile.GetObject().Add<Recorder>().log = &log;
    }
    Rigidbody& rb = s.Runner({0.3f + start * 0.05f, 0.01f});
    auto& hero = rb.GetObject().Add<Recorder>();
    hero.log = &log;
    for (int f = 0; f < 100; ++f) {
      rb.SetVelocity({kRunSpeed, rb.Velocity().y});
      if (f == 30) rb.AddImpulse({0, kJumpImpulse});
      if (f == 70) rb.GetObject().SetActive(false);
      if (f == 75) rb.GetObject().SetActive(true);
      s.Frame();
      log.push_back("--");
    }
    ExpectOrderedFrames(log);
    ExpectPairedOnce(log);
    // It crossed many seams and touched many tiles on the way.
    EXPECT_GE(hero.Count("Enter"), 6) << start;
    // Standing at the end, on one tile or across two.
    const int standing = hero.Count("Enter") - hero.Count("Exit");
    EXPECT_TRUE(standing == 1 || standing == 2) << start;
  }
}

/// Keeps the collisions that begin, with what they report.
class Bumps final : public engine::Component {
 public:
  struct Bump {
    std::string other;
    Vec2 normal, point;
    std::size_t points;
    float top;  // of the box, as the hero reckons it: position + offset + half the height
  };
  std::vector<Bump> seen;
  void OnCollisionEnter(const engine::Collision& hit) override {
    const auto* box = GetObject().Find<BoxCollider>();
    const float top = Position().y + box->Offset().y + box->Size().y / 2 + box->EdgeRadius();
    seen.push_back({hit.other.Name(), hit.normal, hit.point, hit.points.size(), top});
  }
};

TEST(PhysicsContacts, HeadBumpsReportAnUprightNormalAboveTheHead) {
  // The hero tells a bump of the head from a touch of a corner by an exactly vertical normal, and a
  // bump from a landing by a contact point at or above the top of its box.
  for (int i = 0; i < 20; ++i) {
    Scene s;
    s.Floor(-3, 10);
    s.Box({0, 2.2f + kTile / 2}, {kTile, kTile}, "box");
    const float x = -0.55f + i * 0.058f;
    Rigidbody& rb = s.Runner({x, 0.01f});
    auto& bumps = rb.GetObject().Add<Bumps>();
    s.Frames(5);
    bumps.seen.clear();
    rb.AddImpulse({0, kJumpImpulse});
    s.Frames(60);
    const std::string label = "x " + std::to_string(x);
    const bool under = std::fabs(x) < kTile / 2 + kHeroSize.x / 2 - 0.01f;
    int boxBumps = 0;
    for (const auto& b : bumps.seen) {
      if (b.other != "box") continue;
      ++boxBumps;
      EXPECT_EQ(b.normal.x, 0.f) << label;
      EXPECT_EQ(b.normal.y, -1.f) << label;
      EXPECT_GE(b.point.y, b.top) << label;
      EXPECT_GE(b.points, 1u) << label;
    }
    EXPECT_EQ(boxBumps, under ? 1 : 0) << label;
  }
}

/// Takes what it touches away inside the callback, as pools and pickups do.
class Collector final : public engine::Component {
 public:
  bool destroy = false;
  int taken = 0;
  void OnTriggerEnter(Collider& other) override {
    ++taken;
    if (destroy) {
      other.GetObject().DestroyImmediate();
    } else {
      other.GetObject().SetActive(false);
    }
  }
  void OnCollisionEnter(const engine::Collision& hit) override {
    if (hit.other.Name() == "crate") OnTriggerEnter(hit.collider);
  }
};

TEST(PhysicsContacts, CallbacksMayTakeAwayWhatTheyTouch) {
  for (bool destroy : {false, true}) {
    Scene s;
    s.Floor(-2, 30);
    Rigidbody& rb = s.Runner({0, 0.01f});
    auto& collector = rb.GetObject().Add<Collector>();
    collector.destroy = destroy;
    std::vector<engine::Ref<Object>> coins;
    for (int i = 0; i < 6; ++i) {
      BoxCollider& coin = s.Box({1 + i * 0.7f, 0.5f + (i % 2) * 0.01f}, {0.3f, 0.3f}, "coin");
      coin.SetTrigger(true);
      coin.GetObject().SetLayer(s.Layer("Item"));
      coin.GetObject().Add<Recorder>();
      coins.emplace_back(&coin.GetObject());
    }
    // Two coins side by side are entered in the same step; crates are solid and taken the same way.
    BoxCollider& twin = s.Box({1.05f, 0.5f}, {0.3f, 0.3f}, "coin");
    twin.SetTrigger(true);
    coins.emplace_back(&twin.GetObject());
    for (int i = 0; i < 2; ++i) s.Box({6 + i * 0.5f, 0.2f}, {0.4f, 0.4f}, "crate");
    for (int f = 0; f < 120; ++f) {
      rb.SetVelocity({kRunSpeed, rb.Velocity().y});
      s.Frame();
    }
    EXPECT_EQ(collector.taken, 9) << destroy;
    for (auto& coin : coins) {
      if (destroy) {
        EXPECT_FALSE(coin) << destroy;
      } else {
        ASSERT_TRUE(coin);
        EXPECT_FALSE(coin->ActiveSelf());
        // Taken away (here before its own turn, the hero being older), a coin hears nothing more.
        if (const auto* log = coin->Find<Recorder>()) {
          EXPECT_EQ(log->Count("TriggerStay") + log->Count("TriggerExit"), 0);
        }
      }
    }
    EXPECT_GT(rb.GetObject().Position().x, 7);
  }
}

struct TriggerCase {
  const char* name;
  engine::BodyType moverType;  // Static: no rigidbody at all
  bool moverTrigger;
  bool standTrigger;
  const char* standLayer;
  bool fires;
};

TEST(PhysicsTriggers, FireWithoutDynamicBodies) {
  const TriggerCase cases[] = {
      {"kinematic trigger through a static solid", engine::BodyType::Kinematic, true, false, "Default", true},
      {"kinematic solid through a static trigger", engine::BodyType::Kinematic, false, true, "Default", true},
      {"kinematic trigger through a static trigger", engine::BodyType::Kinematic, true, true, "Default",
       true},
      {"dynamic solid through a static trigger", engine::BodyType::Dynamic, false, true, "Default", true},
      {"layers that never touch", engine::BodyType::Kinematic, true, false, "Ui", false},
      {"two static colliders", engine::BodyType::Static, true, false, "Default", false},
  };
  for (const TriggerCase& c : cases) {
    for (int start = 0; start < 6; ++start) {
      Scene s;
      s.physics.SetGravity({0, 0});
      BoxCollider& stand = s.Box({0, 0}, {0.6f, 0.6f}, "stand");
      stand.GetObject().SetLayer(s.Layer(c.standLayer));
      stand.SetTrigger(c.standTrigger);
      auto& standLog = stand.GetObject().Add<Recorder>();
      Object& mover = s.engine->CreateObject("mover");
      const float x0 = -2 - start * 0.13f;
      mover.SetPosition({x0, 0.1f * start});
      Rigidbody* rb = nullptr;
      if (c.moverType != engine::BodyType::Static) {
        rb = &mover.Add<Rigidbody>();
        rb->SetType(c.moverType);
      }
      auto& box = mover.Add<BoxCollider>();
      box.SetSize({0.4f, 0.4f});
      box.SetTrigger(c.moverTrigger);
      auto& moverLog = mover.Add<Recorder>();
      int insideFrames = 0;
      for (int f = 0; f < 150; ++f) {
        if (rb) {
          rb->SetVelocity({2, 0});
        } else {
          mover.SetPosition(mover.Position() + Vec2{2 * engine::kFrameTime, 0});
        }
        s.Frame();
        if (std::fabs(mover.Position().x) < 0.5f - 0.01f) ++insideFrames;
      }
      const std::string label = std::string(c.name) + " start " + std::to_string(start);
      const int expected = c.fires ? 1 : 0;
      for (const Recorder* r : {&standLog, &moverLog}) {
        EXPECT_EQ(r->Count("TriggerEnter"), expected) << label;
        EXPECT_EQ(r->Count("TriggerExit"), expected) << label;
        if (c.fires) {
          EXPECT_NEAR(r->Count("TriggerStay"), insideFrames, 2) << label;
        }
        EXPECT_EQ(r->Count("Enter"), 0) << label;  // a trigger never collides
      }
    }
  }
}

}  // namespace
}  // namespace physics_test
