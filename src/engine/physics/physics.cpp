#include "engine/physics/physics.h"

#include <box2d/box2d.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/physics/body_link.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Seams between separate solids: a contact whose overlap along the face is this short...
constexpr float kSeamOverlap = 0.1f;
// ...is tested at a point this far outside the face...
constexpr float kSeamProbeOut = 0.03f;
// ...and at least this far inside the face's ends.
constexpr float kSeamProbeInset = 0.02f;

// One-way platforms: the smallest share of the normal along the surface direction,
constexpr float kOneWayNormal = 0.7f;
// how far the mover's feet may be below the surface,
constexpr float kOneWayFeet = 0.05f;
// and the speed along the surface direction, units per second, that still counts as not leaving.
constexpr float kOneWaySpeed = 0.01f;

// A resized body overlapping a solid deeper than this, units, grew into it.
constexpr float kGrownDepth = 0.02f;
// Vertical speeds below this, units per second, are resting.
constexpr float kSnapSpeed = 1e-4f;
// A contact whose normal points up this much holds the body up.
constexpr float kStandingNormal = 0.7f;
// Shapes never get thinner than this (half size or radius, units); the simulation aborts on less.
constexpr float kMinExtent = 0.0005f;
constexpr float kMinMass = 1e-4f;
// Rays longer than this are cut short, units.
constexpr float kLongestRay = 1e4f;
// Half size of the box around a point looked up in the broad phase, units.
constexpr float kPointBox = 1e-4f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

PhysicsLink* LinkOf(const b2Fixture* fixture) {
  // Box2D keeps user data as an integer.
  return reinterpret_cast<PhysicsLink*>(  // NOLINT(performance-no-int-to-ptr)
      const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

/// Where a fixture lies along an axis, skin included.
void Project(const b2Fixture& fixture, b2Vec2 axis, float& lo, float& hi) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Shape* shape = fixture.GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(shape);
    const float d = b2Dot(b2Mul(xf, circle->m_p), axis);
    lo = d - circle->m_radius;
    hi = d + circle->m_radius;
    return;
  }
  const auto* poly = static_cast<const b2PolygonShape*>(shape);
  lo = hi = b2Dot(b2Mul(xf, poly->m_vertices[0]), axis);
  for (int i = 1; i < poly->m_count; ++i) {
    const float d = b2Dot(b2Mul(xf, poly->m_vertices[i]), axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  lo -= poly->m_radius;
  hi += poly->m_radius;
}

/// Whether two shapes overlap by more than resting contacts do.
bool Penetrates(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
  const bool circleA = a.GetType() == b2Shape::e_circle, circleB = b.GetType() == b2Shape::e_circle;
  b2Manifold m;
  // The polygon comes first where there is one, so the manifold is in its frame.
  const b2Shape& first = circleA && !circleB ? b : a;
  const b2Shape& second = circleA && !circleB ? a : b;
  const b2Transform& xf1 = circleA && !circleB ? xb : xa;
  const b2Transform& xf2 = circleA && !circleB ? xa : xb;
  if (first.GetType() == b2Shape::e_circle) {
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(&first), xf1,
                     static_cast<const b2CircleShape*>(&second), xf2);
  } else if (second.GetType() == b2Shape::e_circle) {
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&first), xf1,
                              static_cast<const b2CircleShape*>(&second), xf2);
  } else {
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&first), xf1,
                      static_cast<const b2PolygonShape*>(&second), xf2);
  }
  if (m.pointCount == 0) return false;
  b2WorldManifold wm;
  wm.Initialize(&m, xf1, first.m_radius, xf2, second.m_radius);
  for (int i = 0; i < m.pointCount; ++i)
    if (wm.separations[i] < -kGrownDepth) return true;
  return false;
}

/// Calls `visit(fixture)` for fixtures whose boxes meet `box`, until it returns false.
template <class F>
void Query(const b2World& world, const b2AABB& box, F&& visit) {
  struct Callback : b2QueryCallback {
    F* visit;
    bool ReportFixture(b2Fixture* fixture) override { return (*visit)(fixture); }
  } callback;
  callback.visit = &visit;
  world.QueryAABB(&callback, box);
}

b2AABB PointBox(b2Vec2 p) {
  b2AABB box;
  box.lowerBound = p - b2Vec2(kPointBox, kPointBox);
  box.upperBound = p + b2Vec2(kPointBox, kPointBox);
  return box;
}

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// A contact between two solid colliders as of its latest step; `a` was made first.
struct Touch {
  Ref<Collider> a, b;
  Ref<Object> bodyA, bodyB;  // the objects of their bodies at the time, which hear too
  Vec2 normal;               // from b toward a
  Vec2 point;
  std::array<Vec2, b2_maxManifoldPoints> points{};
  int pointCount = 0;
  Vec2 velocityA, velocityB;
};

/// Two colliders overlapping, at least one of them a trigger; only the colliders and objects count.
using Overlap = Touch;

enum class Callback { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

struct Pending {
  Callback callback;
  Touch touch;
};

}  // namespace

struct Physics::Impl : b2ContactListener, b2ContactFilter {
  Engine& engine;
  b2World world{b2Vec2(0, kGravity)};
  b2Body* rails = nullptr;  // the fixed end of every rail joint
  std::array<std::string, kMaxLayers> layerNames;
  std::array<LayerMask, kMaxLayers> collides{};
  std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in order of creation
  std::vector<std::unique_ptr<PhysicsLink>> links;   // in order of creation
  std::unordered_map<const Object*, PhysicsBody*> staticBodies;
  std::vector<Ref<Rigidbody>> newBodies;
  std::vector<Ref<Collider>> newColliders;
  std::map<PairKey, Touch> touching;     // solid contacts after the last step
  std::map<PairKey, Touch> stepTouches;  // filled while stepping
  std::map<PairKey, Overlap> overlaps;   // trigger overlaps after the last step
  std::vector<Pending> ended;            // contacts of removed colliders, reported at the next step
  std::set<PairKey> ignored;
  std::set<PairKey> grownInto;               // solids a resized body overlapped at once; they let it out
  std::map<std::uint64_t, float> grownTops;  // by collider: its top before it grew into something
  std::uint64_t nextId = 1;
  MovedQueue moved;
  std::uint64_t nextSerial = 1;  // of bodies and links, in order of creation

  /// The object that hears a collider's contacts besides its own: its rigidbody's.
  static Object& BodyObjectOf(const PhysicsLink& link) {
    return link.body->rigidbody ? link.body->rigidbody->GetObject() : link.collider->GetObject();
  }

  /// Pairs are keyed by creation order, which also orders their callbacks.
  static PairKey KeyOf(const Collider& a, const Collider& b, bool& swapped) {
    swapped = b.id_ < a.id_;
    return swapped ? PairKey{b.id_, a.id_} : PairKey{a.id_, b.id_};
  }

  explicit Impl(Engine& e) : engine(e) {
    world.SetContinuousPhysics(true);
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    b2BodyDef def;
    rails = world.CreateBody(&def);
    collides.fill(kAllLayers);
    layerNames[0] = "Default";
  }

  // ---- Layers

  void LoadLayers() {
    // An asset folder without the table (a tool's, a test's) has the one default layer.
    if (!engine.Assets().DataExists("physics.yaml")) return;
    std::string error;
    const auto text = engine.Assets().ReadData("physics.yaml", error);
    if (!text) {
      engine.Log().Errorf("physics layers: {}", error);
      return;
    }
    try {
      const YAML::Node root = YAML::Load(*text);
      const YAML::Node names = root["layers"];
      if (!names.IsSequence() || names.size() > kMaxLayers) {
        engine.Log().Errorf("physics.yaml: 'layers' must list at most {} names", kMaxLayers);
        return;
      }
      for (std::size_t i = 0; i < names.size(); ++i) layerNames[i] = names[i].as<std::string>();
      for (const YAML::Node& pair : root["ignore"]) {
        if (!pair.IsSequence() || pair.size() != 2) {
          engine.Log().Error("physics.yaml: each entry of 'ignore' is a pair of layer names");
          continue;
        }
        const LayerMask a = NamedMask(pair[0].as<std::string>());
        const LayerMask b = NamedMask(pair[1].as<std::string>());
        for (int i = 0; i < kMaxLayers; ++i) {
          if (a & (1u << i)) collides[i] &= ~b;
          if (b & (1u << i)) collides[i] &= ~a;
        }
      }
    } catch (const YAML::Exception& e) {
      engine.Log().Errorf("physics.yaml: {}", e.what());
    }
  }

  LayerMask NamedMask(const std::string& name) const {
    if (name == "*") return kAllLayers;
    for (int i = 0; i < kMaxLayers; ++i)
      if (layerNames[i] == name) return 1u << i;
    engine.Log().Errorf("physics: unknown layer '{}'", name);
    return 0;
  }

  bool LayersCollide(int a, int b) const {
    if (a < 0 || a >= kMaxLayers || b < 0 || b >= kMaxLayers) return false;
    return (collides[a] >> b) & 1u;
  }

  bool Ignored(const PhysicsLink& a, const PhysicsLink& b) const {
    if (ignored.empty()) return false;
    bool swapped = false;
    return ignored.count(KeyOf(*a.collider, *b.collider, swapped)) != 0;
  }

  /// Whether two colliders may touch at all.
  bool Pairable(const PhysicsLink& a, const PhysicsLink& b) const {
    return LayersCollide(a.layer, b.layer) && !Ignored(a, b);
  }

  // ---- Box2D callbacks: decisions only, never changes to the world.

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    if (fa->IsSensor() || fb->IsSensor()) return false;  // triggers are our own pass
    return Pairable(*LinkOf(fa), *LinkOf(fb));
  }

  void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    PhysicsLink& la = *LinkOf(fa);
    PhysicsLink& lb = *LinkOf(fb);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 n = manifold.normal;  // from A to B
    bool swapped = false;
    const PairKey key = KeyOf(*la.collider, *lb.collider, swapped);
    if (!grownTops.empty()) ExtendGrownInto(la, lb, key);
    if ((!grownInto.empty() && grownInto.count(key)) || !OneWaySolid(la, lb, n) || !OneWaySolid(lb, la, -n) ||
        SeamHides(la, lb, -n) || SeamHides(lb, la, n)) {
      contact->SetEnabled(false);
      return;
    }
    Collider& ca = *la.collider;
    Collider& cb = *lb.collider;
    contact->SetFriction(std::sqrt(std::max(0.f, ca.Friction() * cb.Friction())));
    contact->SetRestitution(std::max(ca.Bounciness(), cb.Bounciness()));

    if (stepTouches.count(key)) return;  // the first accepted contact of the step stands
    Touch touch;
    const int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) touch.points[i] = FromB2(manifold.points[i]);
    touch.pointCount = count;
    touch.point = touch.points[0];
    const b2Vec2 at = ToB2(touch.point);
    const Vec2 va = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    const Vec2 vb = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
    touch.a = swapped ? &cb : &ca;
    touch.b = swapped ? &ca : &cb;
    touch.bodyA = &BodyObjectOf(swapped ? lb : la);
    touch.bodyB = &BodyObjectOf(swapped ? la : lb);
    touch.normal = swapped ? FromB2(n) : FromB2(-n);
    touch.velocityA = swapped ? vb : va;
    touch.velocityB = swapped ? va : vb;
    stepTouches.emplace(key, std::move(touch));
  }

  /// A grown body walking on meets more of what it grew into (the next tile of a low ceiling): solids
  /// wholly above its old top count as grown into as well.
  void ExtendGrownInto(const PhysicsLink& a, const PhysicsLink& b, const PairKey& key) {
    for (const auto& [mover, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
      const auto top = grownTops.find(mover->collider->id_);
      if (top == grownTops.end() || other->fixture->GetBody()->GetType() == b2_dynamicBody) continue;
      if (other->collider->Effector()) continue;
      b2AABB box;
      other->fixture->GetShape()->ComputeAABB(&box, other->fixture->GetBody()->GetTransform(), 0);
      if (box.lowerBound.y >= top->second - kGrownDepth) grownInto.insert(key);
    }
  }

  /// A one-way platform is decided afresh at every contact: solid only for what comes from the side
  /// its surface faces, with its feet not below the surface, and not moving away. `n` points from the
  /// platform toward the mover.
  bool OneWaySolid(const PhysicsLink& platform, const PhysicsLink& mover, b2Vec2 n) const {
    const PlatformEffector* effector = platform.collider->Effector();
    if (!effector) return true;
    const float angle =
        (platform.collider->GetObject().WorldRotation() + effector->RotationalOffset()) * kDegToRad;
    const b2Vec2 up(-std::sin(angle), std::cos(angle));
    const float threshold = std::max(kOneWayNormal, std::cos(effector->SurfaceArc() * 0.5f * kDegToRad));
    if (b2Dot(n, up) <= threshold) return false;
    float feet = 0, moverTop = 0, platformBottom = 0, surface = 0;
    Project(*mover.fixture, up, feet, moverTop);
    Project(*platform.fixture, up, platformBottom, surface);
    if (feet < surface - kOneWayFeet) return false;
    const b2Vec2 v =
        mover.fixture->GetBody()->GetLinearVelocity() - platform.fixture->GetBody()->GetLinearVelocity();
    const float along = b2Dot(v, up);
    // Facing down it is a hidden box, which only what rises into it finds.
    return up.y < 0 ? along < -kOneWaySpeed : along <= kOneWaySpeed;
  }

  /// A moving body meeting the end of a face where another solid continues it (a seam between tiles,
  /// the joint between two boxes of a wall) would catch on that face: such a contact is dropped.
  /// `n` points from `other` toward `mover`.
  bool SeamHides(const PhysicsLink& mover, const PhysicsLink& other, b2Vec2 n) const {
    const b2Body* moverBody = mover.fixture->GetBody();
    const b2Body* otherBody = other.fixture->GetBody();
    if (moverBody->GetType() != b2_dynamicBody || otherBody->GetType() == b2_dynamicBody) return false;
    if (other.fixture->GetShape()->GetType() != b2Shape::e_polygon) return false;
    const auto* poly = static_cast<const b2PolygonShape*>(other.fixture->GetShape());
    const b2Transform& xf = otherBody->GetTransform();
    int face = 0;
    float best = -2;
    for (int i = 0; i < poly->m_count; ++i) {
      const float d = b2Dot(b2Mul(xf.q, poly->m_normals[i]), n);
      if (d > best) {
        best = d;
        face = i;
      }
    }
    if (FaceSeam(mover, other, *poly, face)) return true;
    // A circle may touch a corner rather than a face: then the face on the corner's other side counts.
    if (mover.fixture->GetShape()->GetType() != b2Shape::e_circle) return false;
    const int count = poly->m_count;
    const int next = (face + 1) % count;
    const b2Vec2 v1 = b2Mul(xf, poly->m_vertices[face]);
    const b2Vec2 v2 = b2Mul(xf, poly->m_vertices[next]);
    const b2Vec2 center =
        b2Mul(moverBody->GetTransform(), static_cast<const b2CircleShape*>(mover.fixture->GetShape())->m_p);
    const float along = b2Dot(center - v1, v2 - v1);
    if (along < 0) return FaceSeam(mover, other, *poly, (face + count - 1) % count);
    if (along > b2Dot(v2 - v1, v2 - v1)) return FaceSeam(mover, other, *poly, next);
    return false;
  }

  /// Whether the mover touches this face only near an end that another solid covers.
  bool FaceSeam(const PhysicsLink& mover, const PhysicsLink& other, const b2PolygonShape& poly,
                int face) const {
    const b2Transform& xf = other.fixture->GetBody()->GetTransform();
    const b2Vec2 v1 = b2Mul(xf, poly.m_vertices[face]);
    const b2Vec2 v2 = b2Mul(xf, poly.m_vertices[(face + 1) % poly.m_count]);
    b2Vec2 t = v2 - v1;
    if (t.Normalize() < b2_epsilon) return false;
    const float f0 = b2Dot(v1, t), f1 = b2Dot(v2, t);
    float m0 = 0, m1 = 0;
    Project(*mover.fixture, t, m0, m1);
    if (std::min(m1, f1) - std::max(m0, f0) >= kSeamOverlap) return false;
    const float lo = f0 + kSeamProbeInset, hi = f1 - kSeamProbeInset;
    const float s = lo > hi ? (f0 + f1) * 0.5f : std::clamp((m0 + m1) * 0.5f, lo, hi);
    const b2Vec2 probe = v1 + (s - f0) * t + kSeamProbeOut * b2Mul(xf.q, poly.m_normals[face]);
    bool covered = false;
    Query(world, PointBox(probe), [&](b2Fixture* f) {
      if (f == other.fixture || f->IsSensor() || f->GetBody()->GetType() == b2_dynamicBody) return true;
      const PhysicsLink& link = *LinkOf(f);
      if (link.collider->Effector() || !Pairable(mover, link)) return true;
      covered = f->TestPoint(probe);
      return !covered;
    });
    return covered;
  }

  // ---- Bodies

  PhysicsBody& NewBody(Object& object, b2BodyType type, Rigidbody* rigidbody) {
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(object.Position());
    def.angle = object.WorldRotation() * kDegToRad;
    def.allowSleep = false;
    auto record = std::make_unique<PhysicsBody>();
    PhysicsBody& pb = *record;
    pb.body = world.CreateBody(&def);
    pb.body->GetUserData().pointer = reinterpret_cast<uintptr_t>(&pb);
    pb.rigidbody = rigidbody;
    pb.object = &object;
    pb.version = object.TransformVersion();
    pb.queue = &moved;
    pb.serial = nextSerial++;
    object.AddListener(pb);
    bodies.push_back(std::move(record));
    return pb;
  }

  void DeleteBody(PhysicsBody& pb) {
    if (pb.rail) world.DestroyJoint(pb.rail);
    world.DestroyBody(pb.body);
    pb.object->RemoveListener(pb);
    if (pb.queued) std::erase(moved.bodies, &pb);
    if (!pb.rigidbody) staticBodies.erase(pb.object);
    std::erase_if(bodies, [&](const auto& b) { return b.get() == &pb; });
  }

  static Rigidbody* CarrierOf(const Collider& collider) {
    for (const Object* o = &collider.GetObject(); o; o = o->Parent())
      if (auto* rb = o->Find<Rigidbody>(); rb && rb->IsActive()) return rb;
    return nullptr;
  }

  PhysicsBody& CreateRigidbody(Rigidbody& rb) {
    PhysicsBody& pb = NewBody(rb.GetObject(), b2_dynamicBody, &rb);
    rb.body_ = &pb;
    ApplySettings(pb);
    if (!pb.held) {
      pb.body->SetLinearVelocity(ToB2(rb.velocity_));
      pb.body->SetAngularVelocity(rb.angularVelocity_ * kDegToRad);
      pb.body->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
      pb.body->ApplyTorque(rb.pendingTorque_, true);
    }
    rb.pendingForce_ = {};
    rb.pendingTorque_ = 0;
    // Colliders below that were static or carried by an ancestor's body now ride on this one.
    std::vector<Collider*> below;
    rb.GetObject().FindAllInChildren(below, false);
    for (Collider* c : below)
      if (c->link_ && c->link_->body != &pb && CarrierOf(*c) == &rb) {
        Detach(*c->link_);
        newColliders.emplace_back(c);
      }
    return pb;
  }

  /// Type, constraints, drag and mass from the component; again after anything that resets the mass.
  void ApplySettings(PhysicsBody& pb) {
    const Rigidbody& rb = *pb.rigidbody;
    const int frozen = rb.Constraints();
    b2BodyType type = rb.Type() == BodyType::Dynamic     ? b2_dynamicBody
                      : rb.Type() == BodyType::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
    // Held on both axes: kinematic, because putting a dynamic body back after the step lets others in.
    pb.held = type == b2_dynamicBody && (frozen & kFreezePosition) == kFreezePosition;
    if (pb.held) type = b2_kinematicBody;
    b2Body& body = *pb.body;
    if (body.GetType() != type) body.SetType(type);
    if (pb.held) {
      body.SetLinearVelocity(b2Vec2_zero);
      body.SetAngularVelocity(0);
    }
    body.SetFixedRotation((frozen & kFreezeRotation) != 0);
    body.SetGravityScale(rb.GravityScale());
    body.SetLinearDamping(std::max(0.f, rb.LinearDrag()));
    body.SetAngularDamping(std::max(0.f, rb.AngularDrag()));
    LayRail(pb);
    ApplyMass(pb);
  }

  /// Frozen on one axis: a prismatic joint to a fixed body along the free axis, through where the body is.
  void LayRail(PhysicsBody& pb) {
    if (pb.rail) {
      world.DestroyJoint(pb.rail);
      pb.rail = nullptr;
    }
    const int frozen = pb.rigidbody ? pb.rigidbody->Constraints() & kFreezePosition : 0;
    if (pb.body->GetType() != b2_dynamicBody || frozen == 0 || frozen == kFreezePosition) return;
    b2PrismaticJointDef def;
    const b2Vec2 axis = frozen == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
    def.Initialize(rails, pb.body, pb.body->GetPosition(), axis);
    def.collideConnected = false;
    pb.rail = world.CreateJoint(&def);
  }

  /// The mass is the component's, spread over the solid colliders by area. Shapes carry no density,
  /// so nothing the simulation does on its own changes it.
  void ApplyMass(PhysicsBody& pb) {
    if (!pb.rigidbody || pb.body->GetType() != b2_dynamicBody) return;
    const float mass = std::max(kMinMass, pb.rigidbody->Mass());
    float area = 0, inertia = 0;
    b2Vec2 centroid = b2Vec2_zero;
    for (const PhysicsLink* link : pb.links) {
      if (link->collider->Trigger()) continue;
      const b2Vec2 c = ToB2(link->center);
      float a = 0, i = 0;
      if (link->kind == ColliderShape::Kind::Circle) {
        const float r = link->radius;
        a = b2_pi * r * r;
        i = a * 0.5f * r * r;
      } else {
        const float hx = link->halfSize.x, hy = link->halfSize.y;
        a = 4 * hx * hy;
        i = a * (hx * hx + hy * hy) / 3;
      }
      area += a;
      inertia += i + a * b2Dot(c, c);
      centroid += a * c;
    }
    b2MassData data;
    data.mass = mass;
    if (area > 0) {
      data.center = (1.f / area) * centroid;
      data.I = inertia * mass / area;
    } else {
      // A body with no solid shape turns like a small disc.
      data.center = b2Vec2_zero;
      data.I = mass * kMinExtent;
    }
    pb.body->SetMassData(&data);
  }

  // ---- Colliders

  /// The collider's outline in the body's frame, from the object transforms.
  void Measure(const PhysicsLink& link, ColliderShape::Kind& kind, Vec2& center, Vec2& half, float& angle,
               float& radius) const {
    const Collider& c = *link.collider;
    const Object& o = c.GetObject();
    const ColliderShape shape = c.LocalShape();
    const b2Transform& xf = link.body->body->GetTransform();
    center = FromB2(b2MulT(xf, ToB2(o.TransformPoint(shape.center))));
    const Vec2 s = o.WorldScale();
    kind = shape.kind;
    half = {std::max(kMinExtent, std::fabs(shape.halfSize.x * s.x)),
            std::max(kMinExtent, std::fabs(shape.halfSize.y * s.y))};
    angle = o.WorldRotation() * kDegToRad - link.body->body->GetAngle();
    radius = std::max(kMinExtent, std::fabs(shape.radius) * std::max(std::fabs(s.x), std::fabs(s.y)));
  }

  void WriteShape(PhysicsLink& link, b2Shape& shape) {
    if (link.kind == ColliderShape::Kind::Circle) {
      auto& circle = static_cast<b2CircleShape&>(shape);
      circle.m_p = ToB2(link.center);
      circle.m_radius = link.radius;
    } else {
      auto& poly = static_cast<b2PolygonShape&>(shape);
      poly.SetAsBox(link.halfSize.x, link.halfSize.y, ToB2(link.center), link.angle);
      poly.m_radius = b2_polygonRadius;
    }
  }

  void Attach(Collider& c) {
    Rigidbody* carrier = CarrierOf(c);
    PhysicsBody* pb = nullptr;
    if (carrier) {
      pb = carrier->body_ ? carrier->body_ : &CreateRigidbody(*carrier);
    } else {
      auto it = staticBodies.find(&c.GetObject());
      pb = it != staticBodies.end() ? it->second : &NewBody(c.GetObject(), b2_staticBody, nullptr);
      staticBodies[&c.GetObject()] = pb;
    }
    if (c.link_) return;  // attached while its new body took over the colliders below it
    auto record = std::make_unique<PhysicsLink>();
    PhysicsLink& link = *record;
    link.collider = &c;
    link.body = pb;
    link.layer = c.GetObject().Layer();
    link.version = c.GetObject().TransformVersion();
    Measure(link, link.kind, link.center, link.halfSize, link.angle, link.radius);
    b2CircleShape circle;
    b2PolygonShape poly;
    b2Shape& shape = link.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle) : poly;
    WriteShape(link, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 0;
    def.friction = c.Friction();
    def.restitution = c.Bounciness();
    def.isSensor = c.Trigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.fixture = pb->body->CreateFixture(&def);
    link.reshape = false;
    link.queue = &moved;
    link.serial = nextSerial++;
    c.GetObject().AddListener(link);
    c.link_ = &link;
    pb->links.push_back(&link);
    links.push_back(std::move(record));
    ApplyMass(*pb);
  }

  /// Takes a collider out of the world; its contacts end, to be reported at the next step.
  void Detach(PhysicsLink& link) {
    Collider& c = *link.collider;
    EndPairs(c);
    PhysicsBody& pb = *link.body;
    pb.body->DestroyFixture(link.fixture);
    c.GetObject().RemoveListener(link);
    if (link.queued) std::erase(moved.links, &link);
    std::erase(pb.links, &link);
    c.link_ = nullptr;
    std::erase_if(links, [&](const auto& l) { return l.get() == &link; });
    if (!pb.rigidbody && pb.links.empty())
      DeleteBody(pb);
    else
      ApplyMass(pb);
  }

  void EndPairs(const Collider& c) {
    const std::uint64_t id = c.id_;
    for (auto it = touching.begin(); it != touching.end();) {
      if (it->first.first == id || it->first.second == id) {
        ended.push_back({Callback::CollisionExit, std::move(it->second)});
        it = touching.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = overlaps.begin(); it != overlaps.end();) {
      if (it->first.first == id || it->first.second == id) {
        ended.push_back({Callback::TriggerExit, std::move(it->second)});
        it = overlaps.erase(it);
      } else {
        ++it;
      }
    }
  }

  bool Standing(const Collider& c) const {
    for (const auto& [key, touch] : touching) {
      if (touch.a == &c && touch.normal.y > kStandingNormal) return true;
      if (touch.b == &c && -touch.normal.y > kStandingNormal) return true;
    }
    return false;
  }

  // ---- Keeping up with the objects

  void Sync() {
    if (world.IsLocked()) return;
    auto pendingBodies = std::move(newBodies);
    newBodies.clear();
    for (auto& ref : pendingBodies)
      if (Rigidbody* rb = ref.Get(); rb && rb->IsActive() && !rb->body_) CreateRigidbody(*rb);
    while (!newColliders.empty()) {
      auto pending = std::move(newColliders);
      newColliders.clear();
      for (auto& ref : pending)
        if (Collider* c = ref.Get(); c && c->IsActive() && !c->link_) Attach(*c);
    }
    // Teleports: the object was moved by code since the body last agreed with it. Only bodies whose
    // objects moved are looked at, in order of creation.
    if (!moved.bodies.empty()) {
      std::vector<PhysicsBody*> changed = std::move(moved.bodies);
      moved.bodies.clear();
      std::sort(changed.begin(), changed.end(), BySerial<PhysicsBody>);
      for (PhysicsBody* record : changed) {
        PhysicsBody& pb = *record;
        pb.queued = false;
        if (pb.object->TransformVersion() == pb.version) continue;
        pb.body->SetTransform(ToB2(pb.object->Position()), pb.object->WorldRotation() * kDegToRad);
        pb.version = pb.object->TransformVersion();
        if (pb.rail) LayRail(pb);
        for (PhysicsLink* link : pb.links) link->moved = true;
      }
    }
    SyncLinks();
  }

  /// Resized, re-offset, re-layered or moved within the body: the colliders that changed, in order of
  /// creation. One that a reshape moves is looked at in the same pass if it comes later, as a pass
  /// over every collider would; otherwise at the next.
  void SyncLinks() {
    if (moved.links.empty()) return;
    std::vector<PhysicsLink*> changed = std::move(moved.links);
    moved.links.clear();
    std::sort(changed.begin(), changed.end(), BySerial<PhysicsLink>);
    std::vector<PhysicsLink*> later;
    for (std::size_t i = 0; i < changed.size(); ++i) {
      PhysicsLink& link = *changed[i];
      link.queued = false;
      const Object& o = link.GetObject();
      if (o.Layer() != link.layer) {
        link.layer = o.Layer();
        link.fixture->Refilter();
        link.moved = true;
      }
      if (!link.reshape && o.TransformVersion() == link.version) continue;
      Reshape(link);
      for (PhysicsLink* next : std::exchange(moved.links, {})) {
        if (next->serial <= link.serial) {
          later.push_back(next);
          continue;
        }
        const auto at = std::upper_bound(changed.begin() + static_cast<std::ptrdiff_t>(i) + 1, changed.end(),
                                         next, BySerial<PhysicsLink>);
        changed.insert(at, next);
      }
    }
    moved.links = std::move(later);
  }

  template <class T>
  static bool BySerial(const T* a, const T* b) {
    return a->serial < b->serial;
  }

  /// Overwrites the shape in place, so that its contacts carry on; a standing body keeps its feet.
  void Reshape(PhysicsLink& link) {
    link.reshape = false;
    link.version = link.collider->GetObject().TransformVersion();
    ColliderShape::Kind kind;
    Vec2 center, half;
    float angle = 0, radius = 0;
    Measure(link, kind, center, half, angle, radius);
    if (kind == link.kind && center == link.center && half == link.halfSize && angle == link.angle &&
        radius == link.radius)
      return;
    PhysicsBody& pb = *link.body;
    b2Body& body = *pb.body;
    b2AABB before;
    link.fixture->GetShape()->ComputeAABB(&before, body.GetTransform(), 0);
    b2CircleShape oldCircle;
    b2PolygonShape oldPoly;
    b2Shape& old = link.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(oldCircle) : oldPoly;
    WriteShape(link, old);
    link.kind = kind;
    link.center = center;
    link.halfSize = half;
    link.angle = angle;
    link.radius = radius;
    WriteShape(link, *link.fixture->GetShape());
    const b2Transform oldXf = body.GetTransform();
    b2Vec2 position = body.GetPosition();
    const bool solidMover = body.GetType() == b2_dynamicBody && !link.collider->Trigger();
    if (solidMover && Standing(*link.collider)) {
      b2AABB after;
      link.fixture->GetShape()->ComputeAABB(&after, body.GetTransform(), 0);
      position.y += before.lowerBound.y - after.lowerBound.y;
    }
    body.SetTransform(position, body.GetAngle());  // refreshes the broad phase
    if (FromB2(position) != pb.object->Position()) {
      pb.object->SetPosition(FromB2(position));
      pb.version = pb.object->TransformVersion();
      link.version = link.collider->GetObject().TransformVersion();
    }
    if (solidMover) NoteGrownInto(link, old, oldXf, before.upperBound.y);
    if (pb.rail) LayRail(pb);
    link.moved = true;
    ApplyMass(pb);
  }

  /// A body that grows up into a solid would be squeezed between it and what it stands on, or pushed
  /// through one of them: the solids above that the new shape overlaps and the old did not let it out.
  /// Solids beside it (a turn next to a wall) push it out as usual, so that nothing is walked through.
  void NoteGrownInto(PhysicsLink& link, const b2Shape& old, const b2Transform& oldXf, float oldTop) {
    const b2Transform& xf = link.fixture->GetBody()->GetTransform();
    b2AABB box;
    link.fixture->GetShape()->ComputeAABB(&box, xf, 0);
    Query(world, box, [&](b2Fixture* f) {
      PhysicsLink& other = *LinkOf(f);
      if (f->IsSensor() || f->GetBody()->GetType() == b2_dynamicBody || other.collider->Effector())
        return true;
      if (!Pairable(link, other)) return true;
      const b2Transform& oxf = f->GetBody()->GetTransform();
      b2AABB otherBox;
      f->GetShape()->ComputeAABB(&otherBox, oxf, 0);
      if (otherBox.lowerBound.y < oldTop - kGrownDepth) return true;
      if (!Penetrates(*link.fixture->GetShape(), xf, *f->GetShape(), oxf)) return true;
      if (Penetrates(old, oldXf, *f->GetShape(), oxf)) return true;
      bool swapped = false;
      grownInto.insert(KeyOf(*link.collider, *other.collider, swapped));
      auto [top, added] = grownTops.try_emplace(link.collider->id_, oldTop);
      if (!added) top->second = std::min(top->second, oldTop);
      return true;
    });
  }

  /// A body wedged into what it grew up into walks about inside it but cannot rise: that would carry it
  /// on up through. Its upward speed goes before the step.
  void HoldDownGrown() {
    for (const auto& [id, top] : grownTops) {
      const PhysicsLink* link = LinkById(id);
      if (!link) continue;
      b2Body& body = *link->body->body;
      b2Vec2 v = body.GetLinearVelocity();
      if (body.GetType() == b2_dynamicBody && v.y > 0) {
        v.y = 0;
        body.SetLinearVelocity(v);
      }
    }
  }

  /// Forgets the solids that a grown body has left.
  void PruneGrownInto() {
    std::erase_if(grownInto, [&](const PairKey& key) {
      const PhysicsLink* a = LinkById(key.first);
      const PhysicsLink* b = LinkById(key.second);
      if (!a || !b) return true;
      return !b2TestOverlap(a->fixture->GetShape(), 0, b->fixture->GetShape(), 0,
                            a->fixture->GetBody()->GetTransform(), b->fixture->GetBody()->GetTransform());
    });
    std::erase_if(grownTops, [&](const auto& entry) {
      return std::none_of(grownInto.begin(), grownInto.end(), [&](const PairKey& k) {
        return k.first == entry.first || k.second == entry.first;
      });
    });
  }

  const PhysicsLink* LinkById(std::uint64_t id) const {
    for (const auto& l : links)
      if (l->collider->id_ == id) return l.get();
    return nullptr;
  }

  // ---- The step

  void Step() {
    Sync();
    HoldDownGrown();
    stepTouches.clear();
    world.Step(kFrameTime, kVelocityIterations, kPositionIterations);
    for (const auto& record : bodies) {
      PhysicsBody& pb = *record;
      b2Body& body = *pb.body;
      if (body.GetType() == b2_staticBody) continue;
      b2Vec2 v = body.GetLinearVelocity();
      if (body.GetType() == b2_dynamicBody && std::fabs(v.y) < kSnapSpeed && v.y != 0) {
        v.y = 0;
        body.SetLinearVelocity(v);
      }
      Object& o = *pb.object;
      o.SetPosition(FromB2(body.GetPosition()));
      if (!body.IsFixedRotation() && !pb.rail) {
        const float parent = o.Parent() ? o.Parent()->WorldRotation() : 0.f;
        o.SetLocalRotation(body.GetAngle() / kDegToRad - parent);
      }
      pb.version = o.TransformVersion();
      for (PhysicsLink* link : pb.links) link->moved = true;
    }
    if (!grownInto.empty() || !grownTops.empty()) PruneGrownInto();
    auto current = FindOverlaps();
    Dispatch(std::move(current));
  }

  /// Triggers are found by testing shapes, because the world reports nothing between bodies that are
  /// not dynamic. Only what moved or changed looks; other pairs keep their state.
  std::map<PairKey, Overlap> FindOverlaps() {
    std::map<PairKey, Overlap> now;
    for (const auto& [key, o] : overlaps)
      if (!o.a.Get()->link_->moved && !o.b.Get()->link_->moved) now.emplace(key, o);
    const bool anyTrigger =
        std::any_of(links.begin(), links.end(), [](const auto& l) { return l->fixture->IsSensor(); });
    for (const auto& record : links) {
      PhysicsLink& link = *record;
      if (!link.moved || !anyTrigger) continue;
      b2AABB box;
      link.fixture->GetShape()->ComputeAABB(&box, link.fixture->GetBody()->GetTransform(), 0);
      Query(world, box, [&](b2Fixture* f) {
        PhysicsLink& other = *LinkOf(f);
        if (&other == &link || other.body == link.body) return true;
        if (!link.fixture->IsSensor() && !f->IsSensor()) return true;
        if (link.fixture->GetBody()->GetType() == b2_staticBody && f->GetBody()->GetType() == b2_staticBody)
          return true;
        if (!Pairable(link, other)) return true;
        if (!b2TestOverlap(link.fixture->GetShape(), 0, f->GetShape(), 0,
                           link.fixture->GetBody()->GetTransform(), f->GetBody()->GetTransform()))
          return true;
        bool swapped = false;
        const PairKey key = KeyOf(*link.collider, *other.collider, swapped);
        Overlap o;
        o.a = swapped ? other.collider : link.collider;
        o.b = swapped ? link.collider : other.collider;
        o.bodyA = &BodyObjectOf(swapped ? other : link);
        o.bodyB = &BodyObjectOf(swapped ? link : other);
        now.try_emplace(key, std::move(o));
        return true;
      });
    }
    for (const auto& record : links) record->moved = false;
    return now;
  }

  /// Appends the exits, then the enters, then the stays between two steps' pairs.
  static void Compare(const std::map<PairKey, Touch>& before, const std::map<PairKey, Touch>& after,
                      Callback exit, Callback enter, Callback stay, std::vector<Pending>& events) {
    std::vector<Pending> entered, stayed;
    auto b = before.begin();
    auto a = after.begin();
    while (b != before.end() || a != after.end()) {
      if (a == after.end() || (b != before.end() && b->first < a->first)) {
        events.push_back({exit, b++->second});
      } else if (b == before.end() || a->first < b->first) {
        entered.push_back({enter, a++->second});
      } else {
        stayed.push_back({stay, a++->second});
        ++b;
      }
    }
    for (auto* list : {&entered, &stayed})
      for (auto& p : *list) events.push_back(std::move(p));
  }

  void Dispatch(std::map<PairKey, Overlap> now) {
    std::vector<Pending> events = std::move(ended);
    ended.clear();
    Compare(touching, stepTouches, Callback::CollisionExit, Callback::CollisionEnter, Callback::CollisionStay,
            events);
    Compare(overlaps, now, Callback::TriggerExit, Callback::TriggerEnter, Callback::TriggerStay, events);
    touching = std::move(stepTouches);
    stepTouches.clear();
    overlaps = std::move(now);

    for (const Pending& e : events) {
      Collider* a = e.touch.a.Get();
      Collider* b = e.touch.b.Get();
      if (!a || !b) continue;
      // A pair that left the world during these callbacks is not reported staying; its exit follows.
      if ((e.callback == Callback::CollisionStay || e.callback == Callback::TriggerStay) &&
          (!a->link_ || !b->link_))
        continue;
      Deliver(e, *a, *b, e.touch.bodyA.Get(), e.touch.bodyB.Get(), true);
      if (e.touch.a.Get() && e.touch.b.Get())
        Deliver(e, *b, *a, e.touch.bodyB.Get(), e.touch.bodyA.Get(), false);
    }
  }

  /// Calls the hooks of every active component of `self`'s object and of its body's object (as they
  /// were when the contact was made: a collider that has left its body still reports to it).
  void Deliver(const Pending& e, Collider& self, Collider& other, Object* selfBody, Object* otherBody,
               bool selfIsA) {
    std::vector<Ref<Component>> receivers;
    Object& own = self.GetObject();
    Object& carrier = selfBody ? *selfBody : self.BodyObject();
    for (const auto& c : own.Components()) receivers.emplace_back(c.get());
    if (&carrier != &own)
      for (const auto& c : carrier.Components()) receivers.emplace_back(c.get());
    const Touch& t = e.touch;
    const bool collision = e.callback == Callback::CollisionEnter || e.callback == Callback::CollisionStay ||
                           e.callback == Callback::CollisionExit;
    if (collision) {
      const Collision hit{otherBody ? *otherBody : other.BodyObject(),
                          other,
                          self,
                          selfIsA ? t.normal : -t.normal,
                          t.point,
                          std::vector<Vec2>(t.points.begin(), t.points.begin() + t.pointCount),
                          selfIsA ? t.velocityB - t.velocityA : t.velocityA - t.velocityB};
      const Ref<Collider> otherRef(&other), selfRef(&self);
      const Ref<Object> otherObject(&hit.other);
      for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c || !c->IsActive() || !otherRef || !selfRef || !otherObject) continue;
        if (e.callback == Callback::CollisionEnter) c->OnCollisionEnter(hit);
        if (e.callback == Callback::CollisionStay) c->OnCollisionStay(hit);
        if (e.callback == Callback::CollisionExit) c->OnCollisionExit(hit);
      }
      return;
    }
    const Ref<Collider> otherRef(&other), selfRef(&self);
    for (auto& ref : receivers) {
      Component* c = ref.Get();
      if (!c || !c->IsActive() || !otherRef || !selfRef) continue;
      if (e.callback == Callback::TriggerEnter) c->OnTriggerEnter(other);
      if (e.callback == Callback::TriggerStay) c->OnTriggerStay(other);
      if (e.callback == Callback::TriggerExit) c->OnTriggerExit(other);
    }
  }

  // ---- Queries

  bool Accepts(const PhysicsLink& link, LayerMask mask, bool hitTriggers) const {
    if (link.layer < 0 || link.layer >= kMaxLayers || !((mask >> link.layer) & 1u)) return false;
    return hitTriggers || !link.collider->Trigger();
  }

  std::vector<Collider*> Overlapping(const b2Shape& shape, const b2Transform& xf, LayerMask mask) {
    Sync();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<Collider*> found;
    Query(world, box, [&](b2Fixture* f) {
      const PhysicsLink& link = *LinkOf(f);
      if (Accepts(link, mask, true) &&
          b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
        found.push_back(link.collider);
      return true;
    });
    std::sort(found.begin(), found.end(),
              [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
    return found;
  }
};

// ---- Physics

Physics::Physics(Engine& engine, const EngineConfig& /*config*/) : impl_(std::make_unique<Impl>(engine)) {
  impl_->LoadLayers();
}

Physics::~Physics() {
  // The engine destroys every object before its subsystems, so this finds nothing; it is only a guard.
  for (const auto& link : impl_->links) link->collider->link_ = nullptr;
  for (const auto& body : impl_->bodies)
    if (body->rigidbody) body->rigidbody->body_ = nullptr;
}

int Physics::LayerIndex(const std::string& name) const {
  for (int i = 0; i < kMaxLayers; ++i)
    if (!name.empty() && impl_->layerNames[i] == name) return i;
  return -1;
}

const std::string& Physics::LayerName(int index) const {
  static const std::string kNone;
  return index >= 0 && index < kMaxLayers ? impl_->layerNames[index] : kNone;
}

LayerMask Physics::Mask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view n : names) mask |= impl_->NamedMask(std::string(n));
  return mask;
}

LayerMask Physics::Mask(const std::vector<std::string>& names) const {
  LayerMask mask = 0;
  for (const std::string& n : names) mask |= impl_->NamedMask(n);
  return mask;
}

bool Physics::LayersCollide(int a, int b) const { return impl_->LayersCollide(a, b); }

Vec2 Physics::Gravity() const { return FromB2(impl_->world.GetGravity()); }
void Physics::SetGravity(Vec2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

std::optional<RayHit> Physics::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                       bool hitTriggers) {
  Impl& w = *impl_;
  w.Sync();
  const b2Vec2 from = ToB2(origin);
  // A ray that starts inside a collider hits it at once.
  const PhysicsLink* inside = nullptr;
  Query(w.world, PointBox(from), [&](b2Fixture* f) {
    const PhysicsLink& link = *LinkOf(f);
    if (w.Accepts(link, mask, hitTriggers) && f->TestPoint(from) &&
        (!inside || link.collider->id_ < inside->collider->id_))
      inside = &link;
    return true;
  });
  const Vec2 dir = direction.Normalized();
  if (inside) {
    RayHit hit;
    hit.collider = inside->collider;
    hit.point = origin;
    hit.normal = -dir;
    hit.distance = 0;
    hit.trigger = inside->collider->Trigger();
    hit.effector = inside->collider->Effector() != nullptr;
    return hit;
  }
  const float length = std::min(distance, kLongestRay);
  if (!(length > 0) || dir == Vec2{}) return std::nullopt;  // the world aborts on an empty ray

  struct Callback : b2RayCastCallback {
    const Impl* w;
    LayerMask mask;
    bool hitTriggers;
    const PhysicsLink* link = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      const PhysicsLink& l = *LinkOf(f);
      if (!w->Accepts(l, mask, hitTriggers)) return -1;
      link = &l;
      point = p;
      normal = n;
      fraction = frac;
      return frac;
    }
  } callback;
  callback.w = &w;
  callback.mask = mask;
  callback.hitTriggers = hitTriggers;
  w.world.RayCast(&callback, from, ToB2(origin + dir * length));
  if (!callback.link) return std::nullopt;
  RayHit hit;
  hit.collider = callback.link->collider;
  hit.point = FromB2(callback.point);
  hit.normal = FromB2(callback.normal);
  hit.distance = callback.fraction * length;
  hit.trigger = hit.collider->Trigger();
  hit.effector = hit.collider->Effector() != nullptr;
  return hit;
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  b2CircleShape circle;
  circle.m_radius = std::max(kMinExtent, std::fabs(radius));
  b2Transform xf;
  xf.Set(ToB2(center), 0);
  return impl_->Overlapping(circle, xf, mask);
}

std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
  b2PolygonShape box;
  box.SetAsBox(std::max(kMinExtent, std::fabs(size.x) * 0.5f),
               std::max(kMinExtent, std::fabs(size.y) * 0.5f));
  b2Transform xf;
  xf.Set(ToB2(center), degrees * kDegToRad);
  return impl_->Overlapping(box, xf, mask);
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

Collider* Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
  auto all = OverlapBoxAll(center, size, degrees, mask);
  return all.empty() ? nullptr : all.front();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Impl& w = *impl_;
  if (&a == &b) return;
  if (!a.id_) a.id_ = w.nextId++;
  if (!b.id_) b.id_ = w.nextId++;
  bool swapped = false;
  const PairKey key = Impl::KeyOf(a, b, swapped);
  if (ignore)
    w.ignored.insert(key);
  else
    w.ignored.erase(key);
  // Contacts already made are looked at again; overlaps are tested afresh.
  for (Collider* c : {&a, &b})
    if (c->link_) {
      c->link_->fixture->Refilter();
      c->link_->moved = true;
    }
}

bool Physics::IsIgnoring(const Collider& a, const Collider& b) const {
  bool swapped = false;
  return impl_->ignored.count(Impl::KeyOf(a, b, swapped)) != 0;
}

void Physics::Sync() { impl_->Sync(); }
void Physics::PhysicsStep() { impl_->Step(); }

void Physics::AddCollider(Collider& collider) {
  if (!collider.id_) collider.id_ = impl_->nextId++;
  if (!collider.link_) impl_->newColliders.emplace_back(&collider);
}

void Physics::RemoveCollider(Collider& collider) {
  std::erase_if(impl_->newColliders, [&](const Ref<Collider>& r) { return r.Get() == &collider; });
  if (collider.link_) impl_->Detach(*collider.link_);
}

void Physics::ForgetCollider(Collider& collider) {
  RemoveCollider(collider);
  const std::uint64_t id = collider.id_;
  std::erase_if(impl_->ignored, [id](const PairKey& k) { return k.first == id || k.second == id; });
}

void Physics::AddRigidbody(Rigidbody& body) {
  if (!body.body_) impl_->newBodies.emplace_back(&body);
}

void Physics::RemoveRigidbody(Rigidbody& rb) {
  Impl& w = *impl_;
  std::erase_if(w.newBodies, [&](const Ref<Rigidbody>& r) { return r.Get() == &rb; });
  PhysicsBody* pb = rb.body_;
  if (!pb) return;
  rb.velocity_ = FromB2(pb->body->GetLinearVelocity());
  rb.angularVelocity_ = pb->body->GetAngularVelocity() / kDegToRad;
  const std::vector<PhysicsLink*> carried = pb->links;
  for (PhysicsLink* link : carried) {
    Collider& c = *link->collider;
    w.Detach(*link);
    if (c.IsActive()) w.newColliders.emplace_back(&c);  // becomes static, or rides on an ancestor
  }
  rb.body_ = nullptr;
  w.DeleteBody(*pb);
}

void Physics::RigidbodyChanged(Rigidbody& body) {
  if (body.body_) impl_->ApplySettings(*body.body_);
}

void Physics::ColliderChanged(Collider& collider) {
  PhysicsLink* link = collider.link_;
  if (!link) return;
  link->reshape = true;
  link->moved = true;
  link->Moved(link->GetObject());
  if (link->fixture->IsSensor() != collider.Trigger()) {
    link->fixture->SetSensor(collider.Trigger());
    link->fixture->Refilter();
    impl_->ApplyMass(*link->body);
  }
}

}  // namespace engine
