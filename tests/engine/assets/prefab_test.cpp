// Prefabs: fields and references are set before OnCreate, overrides merge by name, and every
// fault names its file, its line and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/data_ref.h"
#include "engine/core/log.h"
#include "support/test_engine.h"

using engine::Component;
using engine::Fields;
using engine::Object;
using engine::Ref;

namespace {

enum class Kind { Mainland, Profound };
constexpr const char* kKindNames[] = {"Mainland", "Profound"};
std::span<const char* const> EnumNames(Kind) { return kKindNames; }

struct Reward {
  int coins = 0;
  float chance = 1;
  void Describe(Fields& f) {
    f("coins", coins);
    f("chance", chance);
  }
};

class Sample : public Component {
 public:
  int count = 3;
  float speed = 1.5f;
  bool loud = false;
  std::string label = "none";
  engine::Vec2 offset{};
  engine::Color tint{};
  Kind kind = Kind::Mainland;
  std::vector<Reward> rewards;
  Ref<Object> target;
  Ref<Sample> peer;
  engine::Event onHit;
  int clicks = 0;
  // What OnCreate saw: the fields and references must already be set.
  int seenCount = -1;
  bool seenTarget = false;

  void Describe(Fields& f) override {
    f("count", count);
    f("speed", speed);
    f("loud", loud);
    f("label", label);
    f("offset", offset);
    f("tint", tint);
    f("kind", kind);
    f("rewards", rewards);
    f("target", target);
    f("peer", peer);
    f("onHit", onHit);
    f.Handler("OnClick", [this] { ++clicks; });
  }
  void OnCreate() override {
    seenCount = count;
    seenTarget = static_cast<bool>(target);
  }
};

class PrefabTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> engine =
      testing_support::MakeLogicEngine([](engine::ComponentRegistry& r) { r.Add<Sample>("Sample"); });
  engine::PrefabLoader& loader = engine->Assets().Prefabs();

  Object* Build(const std::string& text, std::string& error) {
    auto prefab = loader.Parse(text, "test.yaml", error);
    return prefab ? loader.Instantiate(*prefab, nullptr, error) : nullptr;
  }
};

TEST_F(PrefabTest, FieldsAndReferencesAreSetBeforeOnCreate) {
  std::string error;
  Object* root = Build(R"(
components:
  Sample:
    count: 7
    speed: 2.25
    loud: true
    label: hello
    offset: [1, -2]
    tint: "#ff800080"
    kind: Profound
    rewards: [{coins: 5}, {coins: 9, chance: 0.5}]
    target: Child
    peer: Child
    onHit: [{object: Child, handler: OnClick}]
children:
  Child:
    position: [3, 4]
    components: {Sample: {}}
)",
                       error);
  ASSERT_NE(root, nullptr) << error;
  auto* s = root->Find<Sample>();
  EXPECT_EQ(s->seenCount, 7);
  EXPECT_TRUE(s->seenTarget);
  EXPECT_FLOAT_EQ(s->speed, 2.25f);
  EXPECT_TRUE(s->loud);
  EXPECT_EQ(s->label, "hello");
  EXPECT_EQ(s->offset, (engine::Vec2{1, -2}));
  EXPECT_NEAR(s->tint.g, 128 / 255.f, 1e-6);
  EXPECT_EQ(s->kind, Kind::Profound);
  ASSERT_EQ(s->rewards.size(), 2u);
  EXPECT_EQ(s->rewards[1].coins, 9);
  EXPECT_FLOAT_EQ(s->rewards[0].chance, 1.f);  // default kept
  Object* child = root->FindPath("Child");
  EXPECT_EQ(s->target.Get(), child);
  EXPECT_EQ(s->peer.Get(), child->Find<Sample>());
  EXPECT_EQ(child->Position(), (engine::Vec2{3, 4}));
  s->onHit.Invoke();
  EXPECT_EQ(child->Find<Sample>()->clicks, 1);
  EXPECT_EQ(child->Find<Sample>()->count, 3);  // defaults where nothing is written
}

TEST_F(PrefabTest, FaultsNameFileLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"components:\n  Nope: {}\n", "test.yaml:2: unknown component 'Nope'"},
      {"components:\n  Sample:\n    cuont: 1\n",
       "test.yaml:3: unknown field 'cuont' of Sample (expected one of:"},
      {"components:\n  Sample:\n    count: 1.5\n", "test.yaml:3: 'count' of Sample expected a whole number"},
      {"components:\n  Sample:\n    speed: fast\n", "test.yaml:3: 'speed' of Sample expected a number"},
      {"components:\n  Sample:\n    kind: Sky\n",
       "test.yaml:3: 'kind' of Sample expected one of Mainland, Profound"},
      {"components:\n  Sample:\n    offset: [1]\n", "test.yaml:3: 'offset' of Sample expected [x, y]"},
      {"components:\n  Sample:\n    rewards: [{coins: x}]\n",
       "'coins' of Sample.rewards[0] expected a whole number"},
      {"components:\n  Sample:\n    target: Missing\n", "test.yaml:3: no object at 'Missing'"},
      {"components:\n  Sample:\n    peer: Child\nchildren:\n  Child: {}\n", "object 'Child' has no"},
      {"components:\n  Sample:\n    onHit: [{object: ., handler: OnNothing}]\n",
       "has no handler 'OnNothing'"},
      {"extends: prefabs/does/not/exist\n", "test.yaml:1: cannot extend 'prefabs/does/not/exist'"},
      {"components: [1, 2\n", "test.yaml:2: malformed YAML"},
      {"compnents: {}\n", "test.yaml:1: unknown key 'compnents'"},
      // Found by fuzzing: these were thrown out of the loader and ended the game.
      {"layer: {Enemy: 1}\n", "test.yaml:1: 'layer' expected a name"},
      {"children:\n  A: {tag: [x]}\n", "test.yaml:2: 'tag' expected a name"},
      {"components:\n  Sample:\n    onHit: [{handler: {a: 1}}]\n", "test.yaml:3: bad conversion"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Build(c.text, error), nullptr) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nfor: " << c.text;
  }
  EXPECT_EQ(engine->ObjectCount(), 0u);  // nothing half-built is left behind
}

// Ten levels of aliases, each naming the one before ten times, stood for ten billion objects: the
// loader copied them out until memory ran out. An alias used a few times still builds.
TEST_F(PrefabTest, AliasesThatMultiplyOrLoopAreRefused) {
  std::string text = "children:\n  L0: &l0 {components: {Sample: {count: 4}}}\n";
  for (int level = 1; level < 10; ++level) {
    text += fmt::format("  L{}: &l{} {{children: {{", level, level);
    for (char name = 'a'; name < 'a' + 10; ++name)
      text += fmt::format("{}{}: *l{}", name == 'a' ? "" : ", ", name, level - 1);
    text += "}}\n";
  }
  std::string error;
  EXPECT_EQ(Build(text, error), nullptr);
  EXPECT_NE(error.find("test.yaml:2: more than 10000 objects"), std::string::npos) << error;
  EXPECT_EQ(engine->ObjectCount(), 0u);

  // Found by fuzzing: an object that names its own alias among its children nested without end, and
  // reading it ran out of stack.
  EXPECT_EQ(Build("children:\n  A: &a {children: {B: *a}}\n", error), nullptr);
  EXPECT_NE(error.find("test.yaml:2: objects nested deeper than 100"), std::string::npos) << error;
  EXPECT_EQ(engine->ObjectCount(), 0u);

  Object* root = Build("children:\n  A: &a {components: {Sample: {count: 4}}}\n  B: *a\n  C: *a\n", error);
  ASSERT_NE(root, nullptr) << error;
  EXPECT_EQ(root->FindPath("C")->Find<Sample>()->count, 4);
}

TEST_F(PrefabTest, ExtendsOverridesFieldsAndChildrenByName) {
  const std::string dir = testing_support::TempFolder("prefab_extends");
  std::filesystem::create_directories(dir + "/prefabs");
  std::ofstream(dir + "/prefabs/base.yaml") << "components:\n  Sample: {count: 1, label: base}\n"
                                               "children:\n  A: {components: {Sample: {count: 10}}}\n";
  std::ofstream(dir + "/prefabs/derived.yaml")
      << "extends: prefabs/base\ncomponents:\n  Sample: {count: 2}\n"
         "children:\n  A: {components: {Sample: {label: a}}}\n  B: {}\n";
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  engine::Engine e(config, [](engine::ComponentRegistry& r) { r.Add<Sample>("Sample"); });
  Object* o = e.Assets().Prefabs().Instantiate("prefabs/derived");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Find<Sample>()->count, 2);
  EXPECT_EQ(o->Find<Sample>()->label, "base");
  Object* a = o->FindPath("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Find<Sample>()->count, 10);
  EXPECT_EQ(a->Find<Sample>()->label, "a");
  EXPECT_NE(o->FindPath("B"), nullptr);
  // Overrides stay in the prefab that makes them: the base is as it was written.
  Object* base = e.Assets().Prefabs().Instantiate("prefabs/base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Find<Sample>()->count, 1);
  EXPECT_EQ(base->FindPath("A")->Find<Sample>()->label, "none");
  EXPECT_EQ(base->FindPath("B"), nullptr);
  EXPECT_EQ(e.Log().ErrorCount(), 0u);
  EXPECT_EQ(e.Assets().Prefabs().Instantiate("prefabs/none"), nullptr);
  EXPECT_EQ(e.Log().ErrorCount(), 1u);
}

}  // namespace

namespace {

struct Price {
  int coins = 0;
  std::string name;
  void Describe(engine::Fields& f) {
    f("coins", coins);
    f("name", name);
  }
};

class Shelf : public engine::Component {
 public:
  engine::DataRef<Price> price;
  void Describe(engine::Fields& f) override { f("price", price); }
};

TEST(DataRef, RecordsAreReadOnceSharedAndChecked) {
  const std::string dir = testing_support::TempFolder("records");
  std::filesystem::create_directories(dir + "/data");
  std::ofstream(dir + "/data/pistol.yaml") << "coins: 120\nname: Pistol\n";
  std::ofstream(dir + "/data/broken.yaml") << "coins: many\n";
  std::ofstream(dir + "/data/odd.yaml") << "coins: 1\n? [a, b]\n: 2\n";  // a list for a name
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  engine::Engine e(config, [](engine::ComponentRegistry& r) { r.Add<Shelf>("Shelf"); });
  auto& loader = e.Assets().Prefabs();
  std::string error;
  auto prefab = loader.Parse(
      "components: {Shelf: {price: data/pistol}}\nchildren: {B: {components: {Shelf: "
      "{price: data/pistol}}}}\n",
      "shelf.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  engine::Object* o = loader.Instantiate(*prefab, nullptr, error);
  ASSERT_NE(o, nullptr) << error;
  auto& a = o->Find<Shelf>()->price;
  EXPECT_EQ(a->coins, 120);
  EXPECT_EQ(a.Name(), "pistol");
  EXPECT_EQ(a.Get(), o->FindPath("B")->Find<Shelf>()->price.Get());  // one shared record

  auto bad = loader.Parse("components: {Shelf: {price: data/broken}}\n", "bad.yaml", error);
  EXPECT_EQ(loader.Instantiate(*bad, nullptr, error), nullptr);
  EXPECT_NE(error.find("data/broken.yaml:1: 'coins' of broken expected a whole number"), std::string::npos)
      << error;
  auto odd = loader.Parse("components: {Shelf: {price: data/odd}}\n", "odd.yaml", error);
  EXPECT_EQ(loader.Instantiate(*odd, nullptr, error), nullptr);
  EXPECT_NE(error.find("data/odd.yaml:2: bad conversion"), std::string::npos) << error;
}

/// Names a template that it would make later, as a pool does; counts the OnCreate calls of all.
class Maker : public engine::Component {
 public:
  static inline int created = 0;
  std::string made = "prefabs/spark";
  void Describe(engine::Fields& f) override { f("made", made); }
  void OnCreate() override { ++created; }
};

// A template named in a field (by the data or by the code's default) is read, with the templates it
// names in turn, when its owner is made: making one later in play opens no file. The warming makes
// nothing that lives, and a template that names its namer, or one that is missing, is no trouble.
TEST(PrefabWarming, TemplatesNamedInFieldsAreReadWithTheirOwner) {
  const std::string dir = testing_support::TempFolder("warming");
  std::filesystem::create_directories(dir + "/prefabs");
  std::ofstream(dir + "/prefabs/gun.yaml") << "components: {Maker: {made: prefabs/bullet}}\n";
  std::ofstream(dir + "/prefabs/bullet.yaml")
      << "components: {Maker: {made: prefabs/gun}}\nchildren: {Trail: {components: {Maker: {}}}}\n";
  std::ofstream(dir + "/prefabs/spark.yaml") << "components: {Maker: {made: prefabs/none}}\n";
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  engine::Engine e(config, [](engine::ComponentRegistry& r) { r.Add<Maker>("Maker"); });
  Maker::created = 0;
  ASSERT_NE(e.Assets().Prefabs().Instantiate("prefabs/gun"), nullptr);
  EXPECT_EQ(Maker::created, 1);
  EXPECT_EQ(e.ObjectCount(), 1u);

  const auto opened = e.Assets().FileOpens();
  ASSERT_NE(e.Assets().Prefabs().Instantiate("prefabs/bullet"), nullptr);
  ASSERT_NE(e.Assets().Prefabs().Instantiate("prefabs/spark"), nullptr);
  EXPECT_EQ(e.Assets().FileOpens(), opened);
  EXPECT_EQ(Maker::created, 4);
  EXPECT_EQ(e.Log().ErrorCount(), 0u);
  std::filesystem::remove_all(dir);
}

}  // namespace

// Prefabs parsed ahead on a worker build the same objects as prefabs read at first load, and a
// load that finds its file parsed opens none. A file the worker could not parse is read again where
// it is loaded, so that its fault is reported with its line; and a load that comes before the worker
// reaches its file, or an engine that goes while the worker runs, is no trouble.
TEST(PrefabReadAhead, ParsedPrefabsAreHandedOverOnceAndFaultsStillReported) {
  const std::string dir = testing_support::TempFolder("read-ahead");
  std::filesystem::create_directories(dir + "/prefabs/creep");
  std::ofstream(dir + "/prefabs/base.yaml") << "components: {Sample: {count: 7, label: base}}\n";
  std::ofstream(dir + "/prefabs/creep/walker.yaml")
      << "extends: prefabs/base\ncomponents: {Sample: {label: walker}}\n";
  std::ofstream(dir + "/prefabs/broken.yaml") << "components:\n  Sample: {count: [1\n";
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  const auto registry = [](engine::ComponentRegistry& r) { r.Add<Sample>("Sample"); };
  const auto expectWalker = [](engine::Engine& e) {
    Object* walker = e.Assets().Prefabs().Instantiate("prefabs/creep/walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Find<Sample>()->count, 7);
    EXPECT_EQ(walker->Find<Sample>()->label, "walker");
  };
  const auto expectBrokenReported = [](engine::Engine& e) {
    std::string error;
    EXPECT_EQ(e.Assets().Prefabs().Load("prefabs/broken", error), nullptr);
    EXPECT_NE(error.find("prefabs/broken.yaml:3: malformed YAML"), std::string::npos) << error;
  };

  {
    engine::Engine e(config, registry);
    e.Assets().StartReadAhead({"prefabs"});
    e.Assets().WaitForReadAhead();
    const auto opened = e.Assets().FileOpens();
    expectWalker(e);
    EXPECT_EQ(e.Assets().FileOpens(), opened);
    expectBrokenReported(e);
    EXPECT_EQ(e.Assets().FileOpens(), opened + 1);
  }
  {
    engine::Engine e(config, registry);
    e.Assets().StartReadAhead({"prefabs", "missing"});
    e.RunFrame(false);  // the worker starts as the frame ends
    expectWalker(e);
    expectBrokenReported(e);
  }
  {
    engine::Engine e(config, registry);
    e.Assets().StartReadAhead({"prefabs"});
    e.RunFrame(false);
  }
  std::filesystem::remove_all(dir);
}
