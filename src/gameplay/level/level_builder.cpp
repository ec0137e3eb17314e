/*
 * Turns a level file into live objects in two stages. LevelAsset::Load parses the shared legend
 * and the level, and Prepare then resolves the themes and the prefabs of the marks in use, so that
 * a missing one stops the load before any object exists. Instantiate builds the rooms in order
 * from that unchanged plan. BuildRoom notes pipes in Links, which are joined only after the last
 * room stands. A failure while building destroys the level's root and returns null with the error
 * set.
 */
#include "gameplay/level/level_builder.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/bg_control.h"
#include "gameplay/camera_follow.h"
#include "gameplay/enemy_control.h"
#include "gameplay/level/level_tiles.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/map_item.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/gift/gift_control.h"
#include "gameplay/objects/mission/mission_control.h"
#include "gameplay/objects/mission/victory_object.h"
#include "gameplay/objects/pipe/check_point_control.h"
#include "gameplay/objects/pipe/pipe_in.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/traps/trap_control.h"
#include "gameplay/tiled_control.h"
#include "gameplay/tmp_object.h"

namespace nubo {

namespace {

// Plans count in tiles; this factor turns them into world units on both axes.
constexpr float kTile = TiledControl::SIZE_WIDTH;

// `path` comes without its extension. Parse errors are given the full file name, so they can point
// at the file.
bool ReadTree(engine::Engine& engine, const std::string& path, engine::DataNode& node, std::string& error) {
  auto text = engine.Assets().ReadData(path + ".yaml", error);
  if (!text) {
    error = fmt::format("missing level file '{}.yaml'", path);
    return false;
  }
  return engine::ParseDataNode(*text, path + ".yaml", node, error);
}

/// The same room always looks the same: its scatter is seeded by the level and the room.
std::uint64_t ScatterSeed(const std::string& file, const std::string& room) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  std::string key = file;
  // The slash keeps the pair apart: level "a" with room "bc" hashes other text than level "ab"
  // with room "c".
  key.append("/").append(room);
  // Without the cast a byte above 127 could be negative and would flip the high bits of the hash
  // as well, giving other scatter where char is signed.
  for (char ch : key) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  return h;
}

/// "Level/1_The_Forest/1_Lv.yaml" is the level "1_Lv".
std::string LevelName(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  // With no ".yaml" in the name, rfind gives npos and substr keeps the whole name.
  return base.substr(0, base.rfind(".yaml"));
}

template <class T>
void Collect(engine::Object& placed, std::vector<engine::Ref<T>>& into) {
  // Adds to what is already there, so calling it for each placed object gathers the whole room's
  // list.
  std::vector<T*> found;
  placed.FindAllInChildren(found, true);
  for (T* t : found) into.emplace_back(t);
}

template <class T>
void CollectOne(engine::Object& placed, engine::Ref<T>& into) {
  std::vector<T*> found;
  placed.FindAllInChildren(found, true);
  // The first one found stays. BuildRoom scans from the bottom row up and from left to right, so
  // with two start pipes in a room the lower one wins, or the left one on the same row.
  if (!found.empty() && !into) into = found.front();
}

/// A mark's overrides laid out as the prefab's tree: each under the object that carries its component.
struct OverrideTree {
  // These point into the mark's own overrides, so the tree must not outlive the mark.
  std::vector<const LegendOverride*> components;
  // Side by side, since a pair may not hold a type still being defined.
  std::vector<std::string> childNames;
  // childNames[i] names children[i]; the two lists must grow together.
  std::vector<OverrideTree> children;

  // Finds the child or adds it. The reference holds only until another child is added to the same
  // node, since the vector may then move its elements; OverrideText therefore walks down from the
  // root for each override.
  OverrideTree& Child(const std::string& name) {
    for (std::size_t i = 0; i < childNames.size(); ++i)
      if (childNames[i] == name) return children[i];
    childNames.push_back(name);
    return children.emplace_back();
  }

  /// A name written as a double-quoted YAML key, whatever it holds.
  static std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (char ch : name) {
      // Quotes and backslashes get a backslash before them, so a name holding either still ends at
      // its own closing quote.
      if (ch == '"' || ch == '\\') out += '\\';
      out += ch;
    }
    return out + "\"";
  }

  // Writes the components first, then the children, each level four spaces deeper. An override on
  // the child "Body" comes out as "children:", then the quoted name two spaces in, then
  // "components:" four spaces in. `fields` is pasted behind the component's name as it stands, so
  // it must be valid on one line.
  void Write(std::string& out, const std::string& indent) const {
    if (!components.empty()) {
      out += indent + "components:\n";
      for (const LegendOverride* o : components)
        out += indent + "  " + o->component + ": " + o->fields + "\n";
    }
    if (!children.empty()) {
      out += indent + "children:\n";
      for (std::size_t i = 0; i < children.size(); ++i) {
        out += indent + "  " + Quoted(childNames[i]) + ":\n";
        children[i].Write(out, indent + "    ");
      }
    }
  }
};

/// The text of a prefab that extends `base` with the mark's overrides, each set on the component
/// of its class nearest the root. False with `error` when the base carries no such component.
bool OverrideText(const engine::Prefab& base, char ch, const LegendMark& mark, std::string& text,
                  std::string& error) {
  OverrideTree tree;
  for (const LegendOverride& o : mark.overrides) {
    std::vector<std::string> path;
    // `path` receives the child names that lead from the root to the component's object. It stays
    // empty for a component on the root itself, and the override then lands at the top of the
    // tree.
    if (!base.FindComponent(o.component, path)) {
      error =
          fmt::format("{}: mark '{}' ({}): the prefab carries no {}", o.where, ch, mark.prefab, o.component);
      return false;
    }
    OverrideTree* at = &tree;
    for (const std::string& name : path) at = &at->Child(name);
    at->components.push_back(&o);
  }
  text = fmt::format("extends: {}\n", mark.prefab);
  tree.Write(text, "");
  return true;
}

// Each tile sprite gets an item, Role::None included, so the caller can hand the result straight
// to TiledControl.
Map::Item& AddItem(engine::Object& o, TileSprite::Role role) {
  switch (role) {
    case TileSprite::Role::Ground:
      return o.Add<Map::ItemGround>();
    case TileSprite::Role::Platform:
      return o.Add<Map::ItemPlatform>();
    case TileSprite::Role::Decor:
      return o.Add<Map::ItemDecor>();
    case TileSprite::Role::None:
      break;
  }
  return o.Add<Map::ItemNone>();
}

}  // namespace

std::shared_ptr<const LevelAsset> LevelAsset::Load(engine::Engine& engine, const std::string& path,
                                                   std::string& error) {
  engine::DataNode legendNode, levelNode;
  std::map<char, LegendMark> shared;
  // The legend comes first because ParseLevel starts from it and lets the level's own marks
  // replace shared ones. It is read again for each level, so such a replacement never reaches
  // another level.
  if (!ReadTree(engine, kSharedLegend, legendNode, error)) return nullptr;
  if (!ParseLegend(legendNode, std::string(kSharedLegend) + ".yaml", shared, error)) return nullptr;
  if (!ReadTree(engine, path, levelNode, error)) return nullptr;
  auto asset = std::make_shared<LevelAsset>();
  if (!ParseLevel(levelNode, path + ".yaml", std::move(shared), asset->plan, error)) return nullptr;
  if (!asset->Prepare(engine, error)) return nullptr;
  return asset;
}

bool LevelAsset::Prepare(engine::Engine& engine, std::string& error) {
  for (const RoomPlan& room : plan.rooms) {
    // Themes are kept by name, so rooms that share one read and check it once.
    if (!themes.count(room.theme)) {
      auto theme = std::make_shared<LevelTheme>();
      std::string why;
      if (!engine.Assets().Prefabs().ReadRecord(
              "data/themes/" + room.theme, [&](engine::Fields& f) { theme->Describe(f); }, why)) {
        error = fmt::format("{}: room '{}': theme '{}': {}", plan.file, room.name, room.theme, why);
        return false;
      }
      // Only the background layers are checked here. The tile sprites are looked up in BuildRoom,
      // once the layout has chosen them.
      std::string missing;
      for (const ThemeLayer& layer : theme->layers)
        if (!engine.Renderer().GetSprite(theme->atlas + "#" + layer.part, &missing)) {
          error = fmt::format("{}: room '{}': theme '{}': {}", plan.file, room.name, room.theme, missing);
          return false;
        }
      themes[room.theme] = theme;
    }
    // Each mark's prefab is read once, so that a missing one stops the load where it is used.
    for (int r = 0; r < RoomPlan::kRows; ++r) {
      for (int c = 0; c < room.width; ++c) {
        const char ch = room.At(c, r);
        const LegendMark& mark = plan.legend.at(ch);
        // Only prefab marks enter `marks`; BuildRoom relies on this to tell objects to place from
        // tiles.
        if (mark.kind != LegendMark::Kind::Prefab || marks.count(ch)) continue;
        std::string why;
        std::shared_ptr<const engine::Prefab> prefab = engine.Assets().Prefabs().Load(mark.prefab, why);
        // The plain prefab is needed first, to find where each overridden component sits. The
        // generated text is then parsed into a prefab that extends it and takes its place; a
        // failed parse leaves null for the check below.
        if (prefab && !mark.overrides.empty()) {
          std::string text;
          if (!OverrideText(*prefab, ch, mark, text, error)) return false;
          prefab = engine.Assets().Prefabs().Parse(text, fmt::format("mark '{}' of {}", ch, mark.where), why);
        }
        if (!prefab) {
          // `lines` runs parallel to `cells`, so the error names the line in the level file where
          // the mark was drawn.
          const int line = room.lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
          error = fmt::format("{}:{}: room '{}': mark '{}' ({}): {}", plan.file, line, room.name, ch,
                              mark.prefab, why);
          return false;
        }
        marks[ch] = {prefab};
      }
    }
  }
  return true;
}

engine::Object* LevelAsset::Instantiate(engine::Object* parent, std::string& error) const {
  engine::Engine& engine = engine::Engine::Current();
  engine::Object& level = engine.CreateObject(LevelName(plan.file), parent);
  auto& control = level.Add<LevelControl>();
  control.SetTime(plan.time);
  control.SetScoreStars(plan.stars[0], plan.stars[1], plan.stars[2]);
  // Shared by all the rooms of this one build, so that a pipe can lead from one room into another.
  Links links;
  for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
    if (!BuildRoom(level, i, links, error)) {
      // The rooms hang under the level, so the root is all that has to be destroyed.
      level.DestroyImmediate();
      return nullptr;
    }
  }
  // An entry whose exit is "cave/P" takes the pipe stored under that same key, the first 'P'
  // placed in room "cave". A key that no room stored fails the whole level, reported at the
  // entry's line.
  for (const Links::Entry& entry : links.entries) {
    auto exit = links.exits.find(entry.exit);
    if (exit == links.exits.end() || !exit->second) {
      error = fmt::format("{}: no exit pipe at '{}'", entry.where, entry.exit);
      level.DestroyImmediate();
      return nullptr;
    }
    if (entry.pipe) entry.pipe->SetPipeOut(exit->second.Get());
  }
  return &level;
}

bool LevelAsset::BuildRoom(engine::Object& level, std::size_t index, Links& links, std::string& error) const {
  engine::Engine& engine = engine::Engine::Current();
  const RoomPlan& drawn = plan.rooms[index];
  const LevelTheme& theme = *themes.at(drawn.theme);
  // Rooms stack upwards by index: the first at y 0, the second at 40, the third at 80.
  const engine::Vec2 origin{0, static_cast<float>(index) * kRoomSpacing};
  // From tiles counted from the room's lower left corner to world units.
  auto world = [&](engine::Vec2 tiles) { return origin + tiles * kTile; };

  engine::Object& room = engine.CreateObject(drawn.name, &level);
  room.SetPosition(origin);
  auto& map = room.Add<MapControl>();
  auto& tiled = room.Add<TiledControl>();
  tiled.SetRect({origin.x, origin.y, static_cast<float>(drawn.width) * kTile, RoomPlan::kRows * kTile});
  // A type given by the room wins over the theme's.
  map.SetMapType(drawn.hasType ? drawn.type : theme.mapType);
  level.Find<LevelControl>()->AddMap(map);
  MapControl::Contents contents = map.Fill();

  // The camera, first of the room's components to run each frame, then the culled tiles.
  engine::Object& cam = engine.CreateObject("Camera", &room);
  // The view reaches 5 units above and below its centre, so raising the centre by 5 puts the lower
  // edge on the room's floor.
  cam.SetPosition(world({0, 0}) + engine::Vec2{0, kViewHalfHeight});
  auto& camera = cam.Add<engine::Camera>();
  camera.SetOrthographicSize(kViewHalfHeight);
  camera.SetBackgroundColor(theme.sky);
  cam.Add<CameraRect>();
  contents.cam = &cam.Add<CameraFollow>();

  auto sprite = [&](const std::string& part, std::string& why) {
    return engine.Renderer().GetSprite(theme.atlas + "#" + part, &why);
  };

  if (!theme.layers.empty()) {
    engine::Object& bg = engine.CreateObject("Background", &room);
    auto& control = bg.Add<BgControl>();
    for (std::size_t i = 0; i < theme.layers.size(); ++i) {
      const ThemeLayer& layer = theme.layers[i];
      // Prepare has already looked up these same layer sprites, so `why` is not read here.
      std::string why;
      engine::Object& copy = engine.CreateObject(layer.part, &bg);
      auto& renderer = copy.Add<engine::SpriteRenderer>();
      renderer.SetSprite(sprite(layer.part, why));
      renderer.SetSortingLayer(engine::SortingLayer::Background);
      renderer.SetSortingOrder(static_cast<int>(i));
      // The theme's first layer becomes the main one and the rest become content layers. `into`
      // may dangle once another content layer is added, so it is used only within this turn of the
      // loop.
      BgLayer& into = i == 0 ? control.MainLayer() : control.ContentLayers().emplace_back();
      into.Add_Sprite(&renderer);
      into.SetScaleVelocity(layer.scaleVelocity);
      into.SetAlignment(layer.alignment);
    }
    contents.bgControl = &control;
  }

  engine::Random scatter(ScatterSeed(plan.file, drawn.name));
  const RoomTiles tiles = LayOutTiles(drawn, plan.legend, theme, scatter);
  engine::Object& tileRoot = engine.CreateObject("Tiles", &room);
  for (const TileSprite& t : tiles.sprites) {
    std::string why;
    const engine::Sprite* s = sprite(t.part, why);
    // The first check of a tile's sprite, so a part missing from the atlas shows up when the level
    // is built, not when it is loaded.
    if (!s) {
      error = fmt::format("{}: room '{}': theme '{}': {}", plan.file, drawn.name, drawn.theme, why);
      return false;
    }
    engine::Object& o = engine.CreateObject(t.part, &tileRoot);
    auto& renderer = o.Add<engine::SpriteRenderer>();
    renderer.SetSprite(s);
    renderer.SetSortingOrder(t.order);
    // Two ways to place a sprite: standing on a foot point at its own size, or filling a rectangle
    // of cells.
    if (t.atFoot) {
      o.SetPosition(world(t.foot));
      renderer.SetFlipX(t.flip);
    } else {
      const engine::Vec2 size{t.cells.w * kTile, t.cells.h * kTile};
      // A single cell whose sprite is exactly one tile large is drawn plainly. Anything else
      // repeats the sprite to fill the cells, so a 3 by 1 run needs one object instead of three.
      if (t.cells.w != 1 || t.cells.h != 1 || size != s->Size()) {
        renderer.SetDrawMode(engine::DrawMode::Tiled);
        renderer.SetSize(size);
      }
      // The object's position is where the pivot goes, so the pivot's share of the size is added
      // to the lower left corner. With a pivot of 0.5, 0.5 a 3 by 1 run starting at column 4 sits
      // at 5.5 tiles across.
      o.SetPosition(world({t.cells.x, t.cells.y}) + s->pivot * size);
    }
    tiled.AddItem(AddItem(o, t.role));
  }

  // Ground and walls are few boxes on the ground layer, each marked as ground for what touches it.
  engine::Object& solids = engine.CreateObject("Solids", &room);
  // A negative index, as for a layer the physics does not know, becomes layer 0.
  const int groundLayer = std::max(engine.Physics().LayerIndex(kGroundLayer), 0);
  auto box = [&](const char* name, engine::Rect cells, float height, bool top) -> engine::Object& {
    engine::Object& o = engine.CreateObject(name, &solids);
    o.SetLayer(groundLayer);
    const engine::Vec2 size{cells.w * kTile, height * kTile};
    // A box is centred on its cells or hung from their top edge. For a platform one tile high at
    // row 4, with height 0.3, the top is at 5 and the centre at 5 - 0.15 = 4.85 tiles; centred, it
    // would be at 4.5.
    const float y = top ? (cells.y + cells.h) * kTile - size.y / 2 : (cells.y + cells.h / 2) * kTile;
    o.SetPosition(origin + engine::Vec2{(cells.x + cells.w / 2) * kTile, y});
    o.Add<engine::BoxCollider>().SetSize(size);
    return o;
  };
  // These boxes carry a collider and an item but no renderer; what the player sees comes from the
  // tile sprites above.
  for (const engine::Rect& r : tiles.solids)
    tiled.AddItem(box("Ground", r, r.h, false).Add<Map::ItemGround>());
  for (const engine::Rect& r : tiles.barriers)
    tiled.AddItem(box("Barrier", r, r.h, false).Add<Map::ItemBarrier>());
  for (const engine::Rect& r : tiles.platforms) {
    engine::Object& o = box("Platform", r, kPlatformThickness, true);
    // The effector acts only on colliders marked for its use, so both lines are needed for a
    // one-way platform.
    o.Find<engine::BoxCollider>()->SetUsedByEffector(true);
    o.Add<engine::PlatformEffector>();
    tiled.AddItem(o.Add<Map::ItemPlatform>());
  }

  engine::Object& objects = engine.CreateObject("Objects", &room);
  for (int r = 0; r < RoomPlan::kRows; ++r) {
    for (int c = 0; c < drawn.width; ++c) {
      const char ch = drawn.At(c, r);
      auto found = marks.find(ch);
      // Not in `marks` means a tile, which the steps above have already built.
      if (found == marks.end()) continue;
      const LegendMark& mark = plan.legend.at(ch);
      std::string why;
      engine::Object* placed = engine.Assets().Prefabs().Instantiate(*found->second.prefab, &objects, why);
      if (!placed) {
        const int line = drawn.lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        error = fmt::format("{}:{}: room '{}': mark '{}' ({}): {}", plan.file, line, drawn.name, ch,
                            mark.prefab, why);
        return false;
      }
      // Named after the mark's prefab: one that sets fields is a prefab of its own, named by its mark.
      placed->SetName(fmt::format("{}_{}_{}", mark.prefab.substr(mark.prefab.find_last_of('/') + 1), c, r));
      // Half a tile is added to reach the middle of the cell: column 3, row 2 becomes 3.5, 2.5
      // tiles.
      placed->SetPosition(world({c + 0.5f, r + 0.5f}));
      Collect(*placed, contents.pipeIns);
      Collect(*placed, contents.pipeOuts);
      Collect(*placed, contents.enemies);
      Collect(*placed, contents.traps);
      Collect(*placed, contents.boxControls);
      Collect(*placed, contents.coinItems);
      Collect(*placed, contents.gifts);
      Collect(*placed, contents.checkPoints);
      Collect(*placed, contents.tmpObjects);
      CollectOne(*placed, contents.victoryObject);
      CollectOne(*placed, contents.mission);
      if (mark.start) CollectOne(*placed, contents.mainPipeOut);
      // Any mark with an exit pipe is stored, whether or not an entry names it, because the entry
      // may stand in a room not built yet. A repeated mark keeps its first pipe.
      const std::string key = fmt::format("{}/{}", drawn.name, ch);
      if (auto* exit = placed->FindInChildren<PipeOut>(true); exit && !links.exits.count(key))
        links.exits[key] = exit;
      if (!mark.exit.empty()) {
        const int line = drawn.lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        // Kept with the entry, since a missing exit is reported only after the loop over the
        // rooms.
        const std::string where = fmt::format("{}:{}: room '{}': mark '{}'", plan.file, line, drawn.name, ch);
        auto* entry = placed->FindInChildren<PipeIn>(true);
        if (!entry) {
          error = where + ": an exit is given, but " + mark.prefab + " is no entry pipe";
          return false;
        }
        links.entries.push_back({entry, mark.exit, where});
      }
      // Added once for each placed copy: a mark worth 3 coins and drawn four times adds 12.
      contents.totalCoin += mark.coins;
      contents.totalScore += mark.score;
    }
  }

  // The room's own music goes before the theme's; with neither, nothing is resolved.
  const std::string music = drawn.music.empty() ? theme.music : drawn.music;
  if (!music.empty()) {
    std::string why;
    // Music that cannot be found is only logged, unlike a missing sprite or prefab, and the room
    // is still built.
    if (!contents.musicBackground.Resolve(engine.Assets(), music, why))
      engine.Log().Warning(fmt::format("{}: room '{}': {}", plan.file, drawn.name, why));
  }
  contents.musicVolume = theme.musicVolume;
  return true;
}

void RegisterLevelLoader(engine::Engine& engine) {
  // The loader holds the engine by reference, so the engine must outlive it. Both path prefixes
  // below share it.
  auto load = [&engine](const std::string& path,
                        std::string& error) -> std::shared_ptr<const engine::Resource> {
    return LevelAsset::Load(engine, path, error);
  };
  engine.Assets().SetResourceLoader("Level/", load);
  engine.Assets().SetResourceLoader("Zandrel/DailyChallenge/", load);
}

}  // namespace nubo
