/*
 * Reads prefab files into trees of object specs and builds live objects from them. Parsing turns
 * YAML into specs; where an object extends another prefab, the base comes from the loader's cache
 * and the object's own entries are laid over a copy of it. Building makes the objects inactive,
 * lets each component read its fields through Describe, and only then connects object references
 * and event bindings, because these may point anywhere in the finished tree. The root is activated
 * last, after the prefabs named by its text fields have been warmed. Failures travel as one
 * message giving file and line, and a build that fails is destroyed whole.
 */
#include "engine/assets/prefab.h"

#include <yaml-cpp/yaml.h>

#include <fmt/format.h>
#include <cmath>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/read_ahead.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/styled_text.h"

namespace engine {

/// A value with the file it came from, so that overrides report their own line.
struct Sourced {
  YAML::Node node;
  std::string file;

  Sourced(const YAML::Node& n, std::string f) : node(n), file(std::move(f)) {}
  Sourced(const Sourced&) = default;
  Sourced(Sourced&&) = default;
  // A YAML node assigned to writes through to the node it refers to, which the prefab this one
  // extends shares: an override would change the base. Assignment rebinds instead (and a moved value
  // is assigned the same way).
  Sourced& operator=(const Sourced& other) {
    node.reset(other.node);
    file = other.file;
    return *this;
  }
};

// One entry of a `components` map. The type is also the key by which an extending prefab finds the
// component it overrides, and file and line are those of the class name, for the message when that
// class is unknown.
struct PrefabComponent {
  std::string type;
  std::string file;
  int line = 0;
  std::vector<std::pair<std::string, Sourced>> fields;  // in written order; overrides replace
};

// Moving one rebinds its YAML nodes, which may allocate: that it might throw is accepted.
struct PrefabObject {  // NOLINT(bugprone-exception-escape)
  // Comes from the key under `children`, or from the path for a root, never from inside the
  // object. Children are matched by it when prefabs are merged.
  std::string name;
  std::string file;
  int line = 0;
  // An empty slot means the key was not written, so a base keeps its value in a merge and the
  // built object keeps its default. The nodes stay unread until the build, so a value of the wrong
  // type is reported there and not by the parse.
  std::optional<Sourced> active, layer, tag, position, scale, rotation;
  std::vector<PrefabComponent> components;
  std::vector<PrefabObject> children;
};

// Constructor and destructor are defined here because the unique_ptr to PrefabObject needs the
// complete type to make and destroy it.
Prefab::Prefab() : root_(std::make_unique<PrefabObject>()) {}
Prefab::~Prefab() = default;

Object* Prefab::Instantiate(Object* parent, std::string& error) const {
  return Engine::Current().Assets().Prefabs().Instantiate(*this, parent, error);
}

namespace {

/// Where prefabs live: a text field whose value starts so names a prefab.
constexpr std::string_view kPrefabFolder = "prefabs/";

// Depth first, an object's own components before its children. The path works as a stack: a name
// is pushed before going down and popped when that branch has no match, so on success it holds the
// names from below the root to the owner, and on failure it is as it was.
bool FindIn(const PrefabObject& object, const std::string& type, std::vector<std::string>& path) {
  for (const PrefabComponent& c : object.components)
    if (c.type == type) return true;
  for (const PrefabObject& child : object.children) {
    path.push_back(child.name);
    if (FindIn(child, type, path)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

// A match on the root itself gives true with an empty path, so callers must test the result and
// not the path.
bool Prefab::FindComponent(const std::string& type, std::vector<std::string>& path) const {
  path.clear();
  return FindIn(*root_, type, path);
}

namespace {

/// Makes the glyphs of the texts of a built tree that do not show when it is built (a template that a
/// pool copies later, a badge built hidden and filled in in play), so that showing them in play
/// makes none. The texts that show at once make theirs at their first drawing, with the scene.
void PrepareHiddenTexts(const Object& object, bool hidden) {
  // Hidden passes down: once one ancestor is inactive, everything below it counts as hidden even
  // if it is active itself.
  if (hidden)
    for (const auto& c : object.Components())
      if (auto* text = dynamic_cast<StyledText*>(c.get())) text->PrepareGlyphs();
  for (const auto& child : object.Children()) PrepareHiddenTexts(*child, hidden || !child->ActiveSelf());
}

int LineOf(const YAML::Node& node) { return node.Mark().line >= 0 ? node.Mark().line + 1 : 0; }

std::string Where(const std::string& file, const YAML::Node& node) {
  return fmt::format("{}:{}", file, LineOf(node));
}

/// Far more objects than any prefab holds. Aliases let a few lines stand for more objects than could
/// ever be built, since an aliased object is copied wherever it is used; past this the file is refused.
constexpr std::size_t kMaxObjects = 10000;
/// Far deeper than any prefab nests its children. Reading recurses, and an alias used within its own
/// object nests without end.
constexpr int kMaxNesting = 100;

// Shared by the whole recursion over one document, so the object count and the depth cover all its
// branches. Loading a base prefab starts a context of its own, which is why the base's objects are
// added to the count separately.
struct ParseContext {
  PrefabLoader& loader;
  std::vector<std::string>& stack;  // extends chain, to catch cycles
  std::string& error;
  std::size_t objects = 0;  // read so far, with those of the prefabs extended
  int nesting = 0;          // of the object being read
};

/// One level of children deeper while it lives.
class Nesting {
 public:
  // Counts through a reference, and the destructor runs on each early return and on a thrown YAML
  // exception, so the depth cannot stay raised after a branch is left.
  explicit Nesting(int& depth) : depth_(++depth) {}
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};

// Includes the object itself: a root with two childless children counts 3.
std::size_t CountObjects(const PrefabObject& object) {
  std::size_t count = 1;
  for (const PrefabObject& child : object.children) count += CountObjects(child);
  return count;
}

// Adds first and tests after, so exactly 10000 objects pass and the next one is refused. True
// means refused, with the error already set.
bool TooManyObjects(ParseContext& ctx, std::size_t more, const std::string& file, const YAML::Node& node) {
  ctx.objects += more;
  if (ctx.objects <= kMaxObjects) return false;
  ctx.error =
      fmt::format("{}: more than {} objects (an alias repeated too often)", Where(file, node), kMaxObjects);
  return true;
}

bool ParseObject(const YAML::Node& node, const std::string& file, PrefabObject& into, ParseContext& ctx);

// Lays an extending object over a copy of its base. What the top object writes wins, what it
// leaves out stays, and nothing of the base can be removed. Base `Body: {mass: 1, drag: 2}` under
// `Body: {mass: 5}` gives mass 5 and drag 2. The name is left to the caller.
void Overlay(PrefabObject& base, PrefabObject&& top) {
  if (top.active) base.active = std::move(top.active);
  if (top.layer) base.layer = std::move(top.layer);
  if (top.tag) base.tag = std::move(top.tag);
  if (top.position) base.position = std::move(top.position);
  if (top.scale) base.scale = std::move(top.scale);
  if (top.rotation) base.rotation = std::move(top.rotation);
  // The merged object now reports the extending file. Fields and slots taken from the base still
  // carry their own file in Sourced.
  base.file = top.file;
  base.line = top.line;
  for (auto& c : top.components) {
    auto it = std::find_if(base.components.begin(), base.components.end(),
                           [&](const PrefabComponent& b) { return b.type == c.type; });
    if (it == base.components.end()) {
      // New components go after those of the base. Order matters, since Build adds and describes
      // them in this order.
      base.components.push_back(std::move(c));
      continue;
    }
    // A field is replaced whole and keeps its place: a list or map written on top does not merge
    // with the one below it. Fields the base lacks are appended.
    for (auto& field : c.fields) {
      const std::string& key = field.first;
      auto f =
          std::find_if(it->fields.begin(), it->fields.end(), [&](const auto& kv) { return kv.first == key; });
      if (f == it->fields.end())
        it->fields.emplace_back(key, std::move(field.second));
      else
        f->second = field.second;
    }
  }
  // Children of the same name merge recursively, so a prefab can change one field of a grandchild
  // by writing only the names that lead to it. Other children are added after those of the base.
  for (auto& child : top.children) {
    auto it = std::find_if(base.children.begin(), base.children.end(),
                           [&](const PrefabObject& b) { return b.name == child.name; });
    if (it == base.children.end())
      base.children.push_back(std::move(child));
    else
      Overlay(*it, std::move(child));
  }
}

// The caller must set the name of `into` first, as it is carried over to the result. The object's
// own entries are gathered apart in `own`, then laid over the base if there is one. False comes
// with ctx.error set; a conversion that fails throws instead and is caught in FromDocument.
bool ParseObject(const YAML::Node& node, const std::string& file, PrefabObject& into, ParseContext& ctx) {
  into.file = file;
  into.line = LineOf(node);
  // Counted each time an object is reached, so an aliased object counts once per use. This comes
  // before anything is copied out of it.
  if (TooManyObjects(ctx, 1, file, node)) return false;
  const Nesting nesting(ctx.nesting);
  if (ctx.nesting > kMaxNesting) {
    ctx.error = fmt::format("{}: objects nested deeper than {} (an alias within itself?)", Where(file, node),
                            kMaxNesting);
    return false;
  }
  // A name with nothing after it is a valid empty object, useful as a mere anchor in the tree.
  if (node.IsNull()) return true;
  if (!node.IsMap()) {
    ctx.error =
        fmt::format("{}: expected an object (a map of extends, components, children...)", Where(file, node));
    return false;
  }
  PrefabObject own;
  own.name = into.name;
  own.file = file;
  own.line = into.line;
  // Keys are checked before any is read, so a misspelt one fails with its line instead of being
  // silently ignored.
  static const std::set<std::string> kKeys = {"extends", "active",   "layer",      "tag",     "position",
                                              "scale",   "rotation", "components", "children"};
  for (const auto& kv : node) {
    const std::string key = kv.first.as<std::string>();
    if (!kKeys.count(key)) {
      ctx.error = fmt::format(
          "{}: unknown key '{}' (expected extends, active, layer, tag, position, scale, "
          "rotation, components or children)",
          Where(file, kv.first), key);
      return false;
    }
  }
  // The node is const, so looking up a missing key does not add it to the YAML tree.
  auto keep = [&](const char* key, std::optional<Sourced>& slot) {
    if (node[key]) slot = Sourced{node[key], file};
  };
  keep("active", own.active);
  keep("layer", own.layer);
  keep("tag", own.tag);
  keep("position", own.position);
  keep("scale", own.scale);
  keep("rotation", own.rotation);
  // `components:` with nothing below it is accepted and loops over nothing; a list or a scalar is
  // refused.
  if (const YAML::Node comps = node["components"]) {
    if (!comps.IsMap() && !comps.IsNull()) {
      ctx.error = fmt::format("{}: 'components' expected a map of class name to fields", Where(file, comps));
      return false;
    }
    for (const auto& kv : comps) {
      PrefabComponent c;
      c.type = kv.first.as<std::string>();
      c.file = file;
      c.line = LineOf(kv.first);
      // A class name with no value adds the component with its defaults.
      if (!kv.second.IsNull()) {
        if (!kv.second.IsMap()) {
          ctx.error = fmt::format("{}: fields of {} expected a map", Where(file, kv.second), c.type);
          return false;
        }
        for (const auto& f : kv.second)
          c.fields.emplace_back(f.first.as<std::string>(), Sourced{f.second, file});
      }
      own.components.push_back(std::move(c));
    }
  }
  if (const YAML::Node kids = node["children"]) {
    if (!kids.IsMap() && !kids.IsNull()) {
      ctx.error = fmt::format("{}: 'children' expected a map of name to object", Where(file, kids));
      return false;
    }
    for (const auto& kv : kids) {
      PrefabObject child;
      child.name = kv.first.as<std::string>();
      // An `extends` within the child is resolved by this call, so the child is already merged
      // with its own base when the parent's merge lays it over a child of the same name.
      if (!ParseObject(kv.second, file, child, ctx)) return false;
      own.children.push_back(std::move(child));
    }
  }

  if (const YAML::Node ext = node["extends"]) {
    const std::string basePath = ext.as<std::string>();
    if (std::find(ctx.stack.begin(), ctx.stack.end(), basePath) != ctx.stack.end()) {
      ctx.error = fmt::format("{}: '{}' extends itself", Where(file, ext), basePath);
      return false;
    }
    // Kept apart so that the final message starts at the `extends` line and carries the reason
    // from the base file after it.
    std::string baseError;
    auto base = ctx.loader.Load(basePath, baseError);
    if (!base) {
      ctx.error = fmt::format("{}: cannot extend '{}': {}", Where(file, ext), basePath, baseError);
      return false;
    }
    // Checked before the copy below, so an oversized base is refused without being duplicated. A
    // child that overrides one of the base counts twice, once in each file: the total is an upper
    // bound.
    if (TooManyObjects(ctx, CountObjects(base->Root()), file, ext)) return false;
    // The cached base is shared by all that extend it, so the merge works on a copy.
    PrefabObject merged = base->Root();
    // The copy brings the base's name along; without this a child `Boss` extending `prefabs/enemy`
    // would be called `enemy`.
    merged.name = into.name;
    Overlay(merged, std::move(own));
    into = std::move(merged);
  } else {
    into = std::move(own);
  }
  return true;
}

// ---- Reading fields

struct PendingRef {
  Ref<Object> from;
  // Empty when the field was written as null, in which case a null object is assigned.
  std::string path;
  std::string where;
  std::string type;
  // Returns false when the object found does not fit the field, which is reported with `type`.
  std::function<bool(Object*)> assign;
};

// A binding list noted while fields are read and connected once the tree is complete. The event
// lives in what is being described, so this must be used up before that goes away.
struct PendingEvent {
  Ref<Object> from;
  Event* event;
  Ref<Component> owner;
  std::vector<std::pair<std::string, std::string>> bindings;  // path, handler
  std::string where;
};

struct BuildContext {
  Engine& engine;
  std::vector<PendingRef> refs;
  std::vector<PendingEvent> events;
  std::string error;
  std::vector<std::string> named;  // prefabs named by text fields, to be warmed
  // Keeps the first message, as later ones may only follow from it. It returns false so that
  // callers can fail and return in one statement.
  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
};

/// Reads a component's (or record's) fields from a YAML map, checking each type and every name.
class YamlFields final : public Fields {
 public:
  // A map of fields, each with its source file.
  YamlFields(BuildContext& ctx, Object* object, Component* owner, const std::string& label,
             std::vector<std::pair<std::string, Sourced>> map)
      : ctx_(ctx), object_(object), owner_(owner), label_(label), map_(std::move(map)) {}
  // A single value (a list element): the name "" means this node.
  YamlFields(BuildContext& ctx, Object* object, Component* owner, const std::string& label, Sourced single)
      : ctx_(ctx), object_(object), owner_(owner), label_(label), single_(std::move(single)) {}

  /// Unknown names in the map, as an error.
  bool CheckAllUsed() {
    // Meant to run after Describe, since the lookups made there fill used_ and seen_. If Describe
    // asks for `speed` and `size` and the file has `sped`, the message names `sped` and offers
    // `speed, size`. A reader of a single value has an empty map and passes.
    for (const auto& [key, value] : map_)
      if (!used_.count(key)) {
        std::string known;
        for (const auto& n : seen_) known += (known.empty() ? "" : ", ") + n;
        return ctx_.Fail(fmt::format("{}: unknown field '{}' of {} (expected one of: {})",
                                     Where(value.file, value.node), key, label_,
                                     known.empty() ? "none" : known));
      }
    return true;
  }

 protected:
  void Bool(const char* name, bool& v) override {
    Read(name, "true or false", [&](const YAML::Node& n) { v = n.as<bool>(); });
  }
  void Int(const char* name, int& v) override {
    Read(name, "a whole number", [&](const YAML::Node& n) { v = n.as<int>(); });
  }
  void Float(const char* name, float& v) override {
    Read(name, "a number", [&](const YAML::Node& n) {
      const float f = n.as<float>();
      // YAML can write infinity and not-a-number. Both are refused before `v` is touched, so they
      // never reach a component.
      if (!std::isfinite(f)) throw YAML::Exception(n.Mark(), "not finite");
      v = f;
    });
  }
  void String(const char* name, std::string& v) override {
    Read(name, "text", [&](const YAML::Node& n) {
      if (!n.IsScalar()) throw YAML::Exception(n.Mark(), "not text");
      v = n.as<std::string>();
    });
    // Set in the data or left at the code's default, a template that is made later is named so.
    if (v.starts_with(kPrefabFolder)) ctx_.named.push_back(v);
  }
  void Vector(const char* name, Vec2& v) override {
    Read(name, "[x, y]", [&](const YAML::Node& n) {
      if (!n.IsSequence() || n.size() != 2) throw YAML::Exception(n.Mark(), "not a pair");
      v = {n[0].as<float>(), n[1].as<float>()};
    });
  }
  void Colour(const char* name, Color& v) override {
    // An unquoted `#ff0000` after a space is a YAML comment, which leaves the value empty; hence
    // the quotes in the expected form.
    Read(name, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])", [&](const YAML::Node& n) {
      if (n.IsScalar()) {
        if (!Color::Parse(n.as<std::string>().c_str(), v)) throw YAML::Exception(n.Mark(), "bad colour");
      } else if (n.IsSequence() && (n.size() == 3 || n.size() == 4)) {
        // Three entries mean opaque: [1, 0.5, 0] gets an alpha of 1.
        v = {n[0].as<float>(), n[1].as<float>(), n[2].as<float>(), n.size() == 4 ? n[3].as<float>() : 1.f};
      } else {
        throw YAML::Exception(n.Mark(), "bad colour");
      }
    });
  }
  // The value is the position in `names`, so that order must match the numbering of the enum from
  // 0: with names none and loop, `loop` gives 1.
  void Enum(const char* name, int& v, std::span<const char* const> names) override {
    std::string expected = "one of";
    for (std::size_t i = 0; i < names.size(); ++i) expected += fmt::format("{} {}", i ? "," : "", names[i]);
    Read(name, expected, [&](const YAML::Node& n) {
      const std::string text = n.as<std::string>();
      for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) {
          v = static_cast<int>(i);
          return;
        }
      throw YAML::Exception(n.Mark(), "unknown name");
    });
  }
  // Only notes the bindings, as the objects they name may not be built yet. An absent key leaves
  // those made in code; a written list, even an empty one, replaces them in BuildInactive.
  void EventField(const char* name, Event& v) override {
    const Sourced* s = Lookup(name);
    if (!s) return;
    const YAML::Node& n = s->node;
    // Records are read without an object, so there is nothing from which a path could be followed.
    if (!object_) {
      ctx_.Fail(fmt::format("{}: a record cannot bind events", Where(s->file, n)));
      return;
    }
    PendingEvent pending{object_, &v, owner_, {}, Where(s->file, n)};
    auto bad = [&] {
      ctx_.Fail(fmt::format("{}: '{}' of {} expected a list of {{object: path, handler: name}}",
                            Where(s->file, n), FieldName(name), label_));
    };
    if (!n.IsSequence()) return bad();
    for (const auto& item : n) {
      if (!item.IsMap() || !item["handler"]) return bad();
      pending.bindings.emplace_back(item["object"] ? item["object"].as<std::string>() : ".",
                                    item["handler"].as<std::string>());
    }
    ctx_.events.push_back(std::move(pending));
  }
  // Resolved at once, unlike object references, since an asset does not depend on the tree. An
  // empty value is not a scalar and is refused; to keep the default, leave the key out.
  void Asset(const char* name, AssetRefBase& v) override {
    const Sourced* s = Lookup(name);
    if (!s) return;
    if (!s->node.IsScalar()) {
      ctx_.Fail(fmt::format("{}: '{}' of {} expected an asset path", Where(s->file, s->node), FieldName(name),
                            label_));
      return;
    }
    const std::string path = s->node.as<std::string>();
    std::string why;
    if (!v.Resolve(ctx_.engine.Assets(), path, why))
      ctx_.Fail(fmt::format("{}: '{}' of {}: {}", Where(s->file, s->node), FieldName(name), label_, why));
  }
  // Three cases: an absent key never calls `assign` and keeps the default, null assigns no object,
  // and text is a path looked up after the build.
  void RefField(const char* name, const char* type, std::function<bool(Object*)> assign) override {
    const Sourced* s = Lookup(name);
    if (!s) return;
    if (!s->node.IsScalar() && !s->node.IsNull()) {
      ctx_.Fail(fmt::format("{}: '{}' of {} expected a path to an object", Where(s->file, s->node),
                            FieldName(name), label_));
      return;
    }
    if (!object_) {
      ctx_.Fail(fmt::format("{}: a record cannot refer to objects", Where(s->file, s->node)));
      return;
    }
    const std::string path = s->node.IsNull() ? "" : s->node.as<std::string>();
    ctx_.refs.push_back({object_, path, Where(s->file, s->node), type, std::move(assign)});
  }
  void Struct(const char* name, std::function<void(Fields&)> describe) override {
    const Sourced* s = Lookup(name);
    if (!s) {
      // Absent: keep the defaults, but still learn nested names for error messages.
      return;
    }
    if (!s->node.IsMap()) {
      ctx_.Fail(fmt::format("{}: '{}' of {} expected a map of fields", Where(s->file, s->node),
                            FieldName(name), label_));
      return;
    }
    std::vector<std::pair<std::string, Sourced>> sub;
    for (const auto& kv : s->node) sub.emplace_back(kv.first.as<std::string>(), Sourced{kv.second, s->file});
    // Builds the label for messages: `recoil` in `Gun` reads `Gun.recoil`. A list element has no
    // name and keeps its label, such as `Gun.shots[2]`.
    const std::string label = name && *name ? fmt::format("{}.{}", label_, name) : label_;
    YamlFields nested(ctx_, object_, owner_, label, std::move(sub));
    describe(nested);
    // The outer reader only marks the struct's own key as used, so unknown names inside must be
    // checked here.
    nested.CheckAllUsed();
  }
  void List(const char* name, std::size_t /*size*/, std::function<void(std::size_t)> resize,
            std::function<void(Fields&, std::size_t)> element) override {
    const Sourced* s = Lookup(name);
    if (!s) return;
    if (!s->node.IsSequence()) {
      ctx_.Fail(
          fmt::format("{}: '{}' of {} expected a list", Where(s->file, s->node), FieldName(name), label_));
      return;
    }
    // Sized first, so that each slot exists when its element is read. The written list sets the
    // length and is not appended to the default.
    resize(s->node.size());
    for (std::size_t i = 0; i < s->node.size(); ++i) {
      // Each element gets a reader over its single node, which the element's Describe reaches by
      // the empty name.
      YamlFields item(ctx_, object_, owner_, fmt::format("{}.{}[{}]", label_, FieldName(name), i),
                      Sourced{s->node[i], s->file});
      element(item, i);
    }
  }

 private:
  static std::string FieldName(const char* name) { return name && *name ? name : "item"; }

  // Notes the name even when it is absent, for the list of expected fields. The pointer goes into
  // map_ or single_, which do not change after construction, so it holds as long as the reader.
  const Sourced* Lookup(const char* name) {
    if (!name || !*name) return single_ ? &*single_ : nullptr;
    seen_.emplace_back(name);
    for (const auto& [key, value] : map_)
      if (key == name) {
        used_.insert(key);
        return &value;
      }
    return nullptr;
  }

  template <class F>
  void Read(const char* name, const std::string& expected, F&& parse) {
    const Sourced* s = Lookup(name);
    if (!s) return;
    try {
      // A key with nothing after it is an error and not the same as an absent key, which has
      // already returned and kept the default.
      if (s->node.IsNull()) throw YAML::Exception(s->node.Mark(), "empty");
      parse(s->node);
    } catch (const YAML::Exception&) {
      ctx_.Fail(fmt::format("{}: '{}' of {} expected {}", Where(s->file, s->node), FieldName(name), label_,
                            expected));
    }
  }

  BuildContext& ctx_;
  Object* object_;
  Component* owner_;
  std::string label_;
  std::vector<std::pair<std::string, Sourced>> map_;
  std::optional<Sourced> single_;
  std::set<std::string> used_;
  std::vector<std::string> seen_;
};

// An absent value succeeds and leaves the object as it is. Failures are noted in the context, and
// Build goes on to the next transform value before giving up.
template <class F>
bool ReadTransform(BuildContext& ctx, const std::optional<Sourced>& s, const char* what, F&& parse) {
  if (!s) return true;
  try {
    parse(s->node);
    return true;
  } catch (const YAML::Exception&) {
    return ctx.Fail(fmt::format("{}: '{}' expected {}", Where(s->file, s->node), what,
                                std::string(what) == "rotation" ? "degrees" : "[x, y]"));
  }
}

// Fills an object that the caller has already created, then makes and fills its children. The
// `active` of the object passed in is not handled here: the parent's loop sets a child's, and
// Instantiate sets the root's. On false the tree is left half built for BuildInactive to destroy.
bool Build(BuildContext& ctx, const PrefabObject& spec, Object& object) {
  const Vec2 one{1, 1};
  bool ok = true;
  ok &= ReadTransform(ctx, spec.position, "position", [&](const YAML::Node& n) {
    if (!n.IsSequence() || n.size() != 2) throw YAML::Exception(n.Mark(), "");
    object.SetLocalPosition({n[0].as<float>(), n[1].as<float>()});
  });
  ok &= ReadTransform(ctx, spec.scale, "scale", [&](const YAML::Node& n) {
    if (n.IsScalar()) {
      // One number scales both axes: `scale: 2` is the same as [2, 2].
      const float s = n.as<float>();
      object.SetLocalScale(one * s);
      return;
    }
    if (!n.IsSequence() || n.size() != 2) throw YAML::Exception(n.Mark(), "");
    object.SetLocalScale({n[0].as<float>(), n[1].as<float>()});
  });
  ok &= ReadTransform(ctx, spec.rotation, "rotation",
                      [&](const YAML::Node& n) { object.SetLocalRotation(n.as<float>()); });
  // Tested before the conversion to text, which would throw for a map or a list, so that the
  // message can name the key. An empty value is refused too.
  for (const auto& [name, slot] : {std::pair{"tag", &spec.tag}, std::pair{"layer", &spec.layer}})
    if (*slot && !(*slot)->node.IsScalar())
      return ctx.Fail(fmt::format("{}: '{}' expected a name", Where((*slot)->file, (*slot)->node), name));
  if (spec.tag) object.SetTag(spec.tag->node.as<std::string>());
  if (spec.layer) {
    const std::string layer = spec.layer->node.as<std::string>();
    const int index = ctx.engine.Physics().LayerIndex(layer);
    if (index < 0)
      return ctx.Fail(
          fmt::format("{}: unknown layer '{}'", Where(spec.layer->file, spec.layer->node), layer));
    object.SetLayer(index);
  }
  for (const auto& c : spec.components) {
    auto component = ctx.engine.Registry().Make(c.type);
    if (!component) return ctx.Fail(fmt::format("{}:{}: unknown component '{}'", c.file, c.line, c.type));
    Component& added = object.AddComponent(std::move(component));
    YamlFields reader(ctx, &object, &added, c.type, c.fields);
    added.Describe(reader);
    // Errors in single fields are only noted in the context while Describe runs on, so both the
    // unknown names and the noted error are tested before the next component.
    if (!reader.CheckAllUsed() || !ctx.error.empty()) return false;
  }
  for (const auto& childSpec : spec.children) {
    Object& child = ctx.engine.CreateObject(childSpec.name, &object);
    // Set before the child's components are added, while the root above is still inactive.
    if (childSpec.active) {
      try {
        child.SetActive(childSpec.active->node.as<bool>());
      } catch (const YAML::Exception&) {
        return ctx.Fail(fmt::format("{}: 'active' expected true or false",
                                    Where(childSpec.active->file, childSpec.active->node)));
      }
    }
    if (!Build(ctx, childSpec, child)) return false;
  }
  return ok && ctx.error.empty();
}

/// Build, with any value read in a way its checks did not foresee (a map for a key, say) reported at
/// its line rather than thrown out of the loader.
bool BuildChecked(BuildContext& ctx, const Prefab& prefab, Object& root) {
  try {
    return Build(ctx, prefab.Root(), root);
  } catch (const YAML::Exception& e) {
    return ctx.Fail(fmt::format("{}:{}: {}", prefab.Root().file, e.mark.line + 1, e.msg));
  }
}

/// Calls the handler named `handler` on the first component of `target` that has one.
class HandlerFinder final : public Fields {
 public:
  explicit HandlerFinder(std::string_view name) : name_(name) {}
  // The first match is kept, so of two handlers with the same name in one component the earlier
  // wins.
  void Handler(const char* name, const std::function<void()>& call) override {
    if (!found && name_ == name) found = call;
  }
  std::function<void()> found;

 protected:
  // The readers are empty so that Describe can run on a live component without changing its
  // fields.
  void Bool(const char*, bool&) override {}
  void Int(const char*, int&) override {}
  void Float(const char*, float&) override {}
  void String(const char*, std::string&) override {}
  void Vector(const char*, Vec2&) override {}
  void Colour(const char*, Color&) override {}
  void Enum(const char*, int&, std::span<const char* const>) override {}
  void EventField(const char*, Event&) override {}
  void Asset(const char*, AssetRefBase&) override {}
  void RefField(const char*, const char*, std::function<bool(Object*)>) override {}
  void Struct(const char*, std::function<void(Fields&)>) override {}
  void List(const char*, std::size_t, std::function<void(std::size_t)>,
            std::function<void(Fields&, std::size_t)>) override {}

 private:
  std::string_view name_;
};

// Runs Describe on one component after another until one offers the handler, so each call costs
// that search. The result is an empty function when there is none, and callers must test it.
std::function<void()> FindHandler(Object& target, std::string_view handler) {
  for (const auto& c : target.Components()) {
    HandlerFinder finder(handler);
    c->Describe(finder);
    if (finder.found) return finder.found;
  }
  return {};
}

}  // namespace

// ---- Event

void Event::Invoke() const {
  // Copy: a handler may rebind or destroy what holds this event.
  const auto bindings_copy = bindings;
  for (const auto& b : bindings_copy) {
    // Looked up when its turn comes, after the handlers before it have run; a target that is gone
    // by then is skipped.
    Object* target = b.target.Get();
    if (!target) continue;
    if (auto call = FindHandler(*target, b.handler)) call();
  }
}

// ---- Loader

/// A file's text parsed into YAML's tree.
struct PrefabLoader::Document {
  YAML::Node node;
};

// For text in hand; the document is then handled just like one parsed ahead. Marks count from 0,
// hence the added 1 in the message.
std::shared_ptr<const Prefab> PrefabLoader::Parse(const std::string& text, const std::string& file,
                                                  std::string& error) {
  Document doc;
  try {
    doc.node = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: malformed YAML: {}", file, e.mark.line + 1, e.msg);
    return nullptr;
  }
  return FromDocument(doc, file, error);
}

// Makes a new prefab that nobody else holds yet. It is known by its file for now; Load replaces
// both path and name.
std::shared_ptr<const Prefab> PrefabLoader::FromDocument(const Document& doc, const std::string& file,
                                                         std::string& error) {
  auto prefab = std::make_shared<Prefab>();
  prefab->path_ = file;
  std::vector<std::string> stack{file};
  ParseContext ctx{*this, stack, error};
  try {
    // The part after the last slash. With no slash, npos + 1 wraps to 0 and the whole text is
    // taken.
    prefab->root_->name = file.substr(file.find_last_of('/') + 1);
    if (!ParseObject(doc.node, file, *prefab->root_, ctx)) return nullptr;
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg);
    return nullptr;
  }
  return prefab;
}

// The `prefab:` prefix keeps these apart from records in the same cache, so one path can be read
// as both. A failed load returns null, which is not kept, so the next call tries again.
std::shared_ptr<const Prefab> PrefabLoader::Load(const std::string& path, std::string& error) {
  auto& assets = engine_.Assets();
  return assets.Cached<const Prefab>("prefab:" + path, [&]() -> std::shared_ptr<const Prefab> {
    const std::string file = path + ".yaml";
    std::shared_ptr<const Prefab> parsed;
    ReadAhead* ahead = assets.FilesReadAhead();
    // Without a worker, or when it has nothing for this file, the text is read and parsed here
    // instead.
    if (auto node = ahead ? ahead->Take(file) : std::nullopt) {
      parsed = FromDocument(Document{*node}, file, error);
    } else {
      auto text = assets.ReadData(file, error);
      if (!text) {
        error = fmt::format("missing prefab '{}' ({})", path, file);
        return nullptr;
      }
      parsed = Parse(*text, file, error);
    }
    if (!parsed) return nullptr;
    // Casting const away is sound: FromDocument made the object non-const and the cache does not
    // hold it yet. Once returned from here it is shared and must not change.
    auto named = std::const_pointer_cast<Prefab>(parsed);
    named->path_ = path;
    // `prefabs/coin` names the root `coin`, where FromDocument had left `coin.yaml`.
    named->root_->name = path.substr(path.find_last_of('/') + 1);
    return named;
  });
}

// The order counts: the tree is complete and has its parent before it is activated, so components
// start with their references set.
Object* PrefabLoader::Instantiate(const Prefab& prefab, Object* parent, std::string& error) {
  std::vector<std::string> named;
  Object* root = BuildInactive(prefab, named, error);
  if (!root) return nullptr;
  if (parent) root->SetParent(parent, false);
  bool active = true;
  // Read here because BuildInactive leaves the root inactive whatever the file says. Without the
  // key the root becomes active.
  if (prefab.Root().active) {
    try {
      active = prefab.Root().active->node.as<bool>();
    } catch (const YAML::Exception&) {
      error = fmt::format("{}: 'active' expected true or false",
                          Where(prefab.Root().active->file, prefab.Root().active->node));
      root->DestroyImmediate();
      return nullptr;
    }
  }
  // Done before activation, so that prefabs named in text fields are already loaded if a component
  // makes one as it starts. Faults in them do not fail this call.
  Warm(std::move(named));
  PrepareHiddenTexts(*root, !active);
  root->SetActive(active);
  return root;
}

// Lists the prefabs that the file extends at any level, from its text alone and without loading
// them. A scene extending `prefabs/base` with a child extending `prefabs/a` gives those two in
// that order. Bases of the bases are not followed, and repeated ones stay repeated.
std::vector<std::string> PrefabLoader::Extended(const std::string& path) {
  std::string error;
  auto text = engine_.Assets().ReadData(path + ".yaml", error);
  if (!text) return {};
  std::vector<std::string> bases;
  // A list rather than recursion: the top objects first, then their children.
  std::vector<YAML::Node> objects;
  try {
    objects.push_back(YAML::Load(*text));
    // Goes by index because the list grows as it is walked. The size limit ends the walk when an
    // alias within its own value would feed it forever.
    for (std::size_t i = 0; i < objects.size() && objects.size() < kMaxObjects; ++i) {
      // A copy of the handle, as adding children below may move the list's storage and leave a
      // reference dangling.
      const YAML::Node node = objects[i];
      if (!node.IsMap()) continue;
      if (const YAML::Node ext = node["extends"]; ext && ext.IsScalar())
        bases.push_back(ext.as<std::string>());
      if (const YAML::Node kids = node["children"]; kids && kids.IsMap())
        for (const auto& kv : kids) objects.push_back(kv.second);
    }
  } catch (const YAML::Exception&) {
    return {};  // reported when the file is loaded
  }
  return bases;
}

// Builds one hidden copy of each prefab and destroys it, which resolves the assets its fields
// name. Errors are dropped here; they surface when the prefab is really used.
void PrefabLoader::Warm(std::vector<std::string> paths) {
  // A list rather than recursion: templates may name each other.
  while (!paths.empty()) {
    const std::string path = std::move(paths.back());
    paths.pop_back();
    // Marked before loading, so prefabs that name each other end: A adds B, B adds A, and the
    // second A is skipped. One that fails is marked as well.
    if (!warmed_.insert(path).second) continue;
    std::string error;
    auto prefab = Load(path, error);
    if (!prefab) continue;
    // Passing `paths` as the list of names lets the build append the prefabs this one names, which
    // the loop then takes up.
    if (Object* copy = BuildInactive(*prefab, paths, error)) {
      // The copy is never shown, so all its texts count as hidden and get their glyphs.
      PrepareHiddenTexts(*copy, true);
      copy->DestroyImmediate();
    }
  }
}

// Builds in three stages: the tree, then object references, then events. The root comes back
// inactive and without a parent. On failure the tree is destroyed, `error` is set and `named` is
// left untouched; on success names are appended to it.
Object* PrefabLoader::BuildInactive(const Prefab& prefab, std::vector<std::string>& named,
                                    std::string& error) {
  BuildContext ctx{engine_, {}, {}, {}, {}};
  Object& root = engine_.CreateObject(prefab.Root().name, nullptr);
  // Built while inactive, so that no OnCreate sees a half-set prefab.
  root.SetActive(false);
  bool ok = BuildChecked(ctx, prefab, root);
  if (ok) {
    // Only now does each object exist, so a field may refer to a sibling written after it.
    for (auto& r : ctx.refs) {
      Object* from = r.from.Get();
      Object* target = nullptr;
      if (!r.path.empty()) {
        // Tried first from the object holding the field, then from the prefab's root unless the
        // path starts with a slash. `Body/Gun` on a child `Hud` is sought below `Hud` and then
        // below the root.
        target = from ? from->FindPath(r.path) : nullptr;
        if (!target && from && r.path.front() != '/') target = root.FindPath(r.path);
        if (!target) {
          ok = ctx.Fail(
              fmt::format("{}: no object at '{}' from {}", r.where, r.path, from ? from->Path() : "?"));
          break;
        }
      }
      if (!r.assign(target)) {
        ok = ctx.Fail(fmt::format("{}: object '{}' has no {}", r.where, r.path, r.type));
        break;
      }
    }
  }
  if (ok) {
    for (auto& e : ctx.events) {
      // A list in the file replaces the bindings made in code.
      e.event->bindings.clear();
      for (const auto& [path, handler] : e.bindings) {
        Object* from = e.from.Get();
        // Followed from the event's own object only; there is no second try from the root as for
        // references.
        Object* target = from ? from->FindPath(path) : nullptr;
        if (!target) {
          ok = ctx.Fail(fmt::format("{}: no object at '{}'", e.where, path));
          break;
        }
        // Checked at build time because Invoke silently skips a handler it cannot find, so a
        // misspelt name would otherwise just do nothing.
        if (!FindHandler(*target, handler)) {
          ok = ctx.Fail(fmt::format("{}: object '{}' has no handler '{}'", e.where, path, handler));
          break;
        }
        e.event->bindings.push_back({target, handler});
      }
      // The breaks above leave only the inner loop; this one leaves the outer.
      if (!ok) break;
    }
  }
  if (!ok) {
    error = ctx.error;
    root.DestroyImmediate();
    return nullptr;
  }
  named.insert(named.end(), ctx.named.begin(), ctx.named.end());
  return &root;
}

// Reads the file into whatever `describe` fills, without caching the result; DataRef does that. On
// false some fields may already be set, so the caller should discard the record.
bool PrefabLoader::ReadRecord(const std::string& path, const std::function<void(Fields&)>& describe,
                              std::string& error) {
  const std::string file = path + ".yaml";
  auto text = engine_.Assets().ReadData(file, error);
  if (!text) {
    error = fmt::format("missing record '{}' ({})", path, file);
    return false;
  }
  YAML::Node doc;
  try {
    doc = YAML::Load(*text);
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: malformed YAML: {}", file, e.mark.line + 1, e.msg);
    return false;
  }
  // An empty file is a valid record with all its defaults.
  if (!doc.IsMap() && !doc.IsNull()) {
    error = fmt::format("{}:1: expected a map of fields", file);
    return false;
  }
  BuildContext ctx{engine_, {}, {}, {}, {}};
  try {
    std::vector<std::pair<std::string, Sourced>> fields;
    for (const auto& kv : doc) fields.emplace_back(kv.first.as<std::string>(), Sourced{kv.second, file});
    // No object and no owner: this is what makes the reader refuse events and object references.
    YamlFields reader(ctx, nullptr, nullptr, path.substr(path.find_last_of('/') + 1), std::move(fields));
    describe(reader);
    // The result can be ignored, as a failure is also noted in the context and decides the return
    // value below.
    reader.CheckAllUsed();
  } catch (const YAML::Exception& e) {
    ctx.Fail(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
  }
  // Also clears an old message on success, since the context's error is then empty.
  error = ctx.error;
  return error.empty();
}

// For callers without an error string of their own: a failure to load or to build is logged and
// null returned, so the result must be tested.
Object* PrefabLoader::Instantiate(const std::string& path, Object* parent) {
  std::string error;
  auto prefab = Load(path, error);
  Object* made = prefab ? Instantiate(*prefab, parent, error) : nullptr;
  if (!made) engine_.Log().Error(error);
  return made;
}

}  // namespace engine
