/*
 * Keeps the registered canvases, turns each into a flat list of nodes, and uses such lists both to
 * draw and to find what a finger touches. BeginFrame rebuilds the lists in frame_, then sends the
 * frame's touches through Press, Move and Release and the wheel through Scroll; these find their
 * objects with Hit, which reads frame_. Drawing comes in through the screen pass and builds its
 * own list in drawn_ before Emit. Handlers may change the scene while they run, so abandon_ is
 * checked between dispatches and ends the work early.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/outline.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  // Rectangles that do not meet give a width or height of zero, not a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

template <class C>
C* ActiveOn(const Object& o) {
  // Looks only at the component's own enabled flag; Visit has already turned away inactive
  // objects.
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<C*>(c.get()); t && c->Enabled()) return t;
  return nullptr;
}

/// The nearest object from `o` up that has an active H.
template <class H>
Object* HandlerObject(Object* o) {
  Object* at = nullptr;
  FindHandler<H>(o, &at);
  return at;
}

/// Calls `call` on every active H of one object. Stops if the object dies on the way.
template <class H, class F>
void SendTo(Object* o, F&& call) {
  if (!o) return;
  const Ref<Object> alive(o);
  // The targets are gathered before the first call, because a handler may add or remove components
  // and upset a loop over the live list. Each is checked again before its turn, since an earlier
  // handler may have removed or disabled it.
  std::vector<Ref<Component>> targets;
  for (const auto& c : o->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActive()) targets.emplace_back(c.get());
  for (auto& target : targets) {
    if (!alive) return;
    if (Component* c = target.Get(); c && c->IsActive()) call(*dynamic_cast<H*>(c));
  }
}

/// Appends another list's triangles, moved by `matrix` and optionally all in one colour. `moved`
/// and `local` are scratch, kept by the caller so that a frame allocates nothing.
void CopyTransformed(const DrawList& from, const Affine& matrix, const Color* solid, DrawList& out,
                     std::vector<Vertex>& moved, std::vector<int>& local) {
  const auto& vertices = from.Vertices();
  const auto& indices = from.Indices();
  for (const auto& batch : from.Batches()) {
    if (batch.indexCount <= 0) continue;
    // Finds the range of vertices this batch uses, so that only those are copied. Indices 8, 9,
    // 10, 8, 10, 11 give lo 8 and hi 11: four vertices are moved, and the indices become 0, 1, 2,
    // 0, 2, 3.
    int lo = indices[static_cast<std::size_t>(batch.firstIndex)], hi = lo;
    for (int i = 0; i < batch.indexCount; ++i) {
      const int index = indices[static_cast<std::size_t>(batch.firstIndex) + static_cast<std::size_t>(i)];
      lo = std::min(lo, index);
      hi = std::max(hi, index);
    }
    moved.assign(vertices.begin() + lo, vertices.begin() + hi + 1);
    for (Vertex& v : moved) {
      v.position = matrix.Apply(v.position);
      // The solid colour replaces the vertex colour, but the vertex alpha still counts, so
      // transparent parts stay transparent.
      if (solid) v.color = {solid->r, solid->g, solid->b, solid->a * v.color.a};
    }
    local.resize(static_cast<std::size_t>(batch.indexCount));
    for (int i = 0; i < batch.indexCount; ++i)
      local[static_cast<std::size_t>(i)] =
          indices[static_cast<std::size_t>(batch.firstIndex) + static_cast<std::size_t>(i)] - lo;
    out.Triangles(batch.texture, moved.data(), static_cast<int>(moved.size()), local.data(),
                  batch.indexCount);
  }
}

}  // namespace

/// One pass over a canvas's tree: rectangles, layouts, groups and masks, into a flat list of nodes.
struct Ui::Walk {
  Ui& ui;
  Canvas& canvas;
  CanvasNodes& out;
  // What a popup's visit needs from its place in the tree, kept until the rest of the canvas is
  // done. The clip is left out on purpose; see Run.
  struct Deferred {
    Object* object;
    Rect parentRect;
    Affine matrix;
    Color tint;
    bool raycast;
  };
  std::vector<Deferred> deferred;

  // Goes depth first, parents before children and siblings in order, so the order of the nodes is
  // the order of painting and Hit can search it backwards. Tint, clip and raycast are passed by
  // value: a change reaches the object's subtree and not its siblings.
  void Visit(Object& o, const Rect& parentRect, const Affine& parentMatrix, Color tint, int clip,
             bool raycast, bool inPopup, bool isRoot) {
    if (!o.ActiveInHierarchy() || o.Destroying()) return;
    if (!isRoot) {
      // A nested canvas draws itself; the open popup is drawn last, above its siblings.
      if (ActiveOn<Canvas>(o)) return;
      // The inPopup test lets the second visit through; without it the popup would be put off
      // again each time and Run would not end.
      if (!inPopup && ui.popup_.Get() == &o) {
        deferred.push_back({&o, parentRect, parentMatrix, tint, raycast});
        return;
      }
    }
    auto* rt = o.Find<RectTransform>();
    // An object without a RectTransform passes its parent's rectangle on to its children.
    Rect rect = isRoot ? canvas.CanvasRect() : rt ? rt->RectIn(parentRect) : parentRect;
    if (auto* layout = ActiveOn<LayoutGroup>(o)) {
      // Must run before the children are visited, because their rectangles are computed from the
      // fields it sets. The object's own rectangle is then read again in case its fields changed
      // too.
      layout->Arrange(rect);
      if (rt && !isRoot) rect = rt->RectIn(parentRect);
    }
    const Affine matrix = isRoot ? Affine{} : parentMatrix * UiLocalMatrix(o, rect);
    if (auto* group = ActiveOn<CanvasGroup>(o)) {
      tint.a *= group->Alpha();
      // Once a group has turned raycasts off, a group further down cannot turn them on again.
      raycast = raycast && group->BlocksRaycasts();
    }
    auto* mask = ActiveOn<Mask>(o);
    // Added before the mask below takes effect, so a mask's own graphic is cut only by the masks
    // above it. A mask that hides its graphic still gets a node, which is not drawn but can be
    // hit.
    if (auto* graphic = ActiveOn<Graphic>(o))
      out.nodes.push_back({&o, graphic, rect, matrix, tint, clip, raycast && graphic->RaycastTarget(),
                           !mask || mask->ShowGraphic(), inPopup});
    if (mask) {
      // Clips are upright boxes in canvas pixels, so a turned mask cuts to its bounding box. Each
      // is already intersected with the one outside it, so a node needs just one index, and -1
      // means no clip.
      Rect bounds = matrix.Bounds(rect);
      if (clip >= 0) bounds = Intersect(bounds, out.clips[static_cast<std::size_t>(clip)]);
      out.clips.push_back(bounds);
      clip = static_cast<int>(out.clips.size()) - 1;
    }
    // Layouts change their children's fields, never the list of children.
    const auto& children = o.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
      Visit(*children[i], rect, matrix, tint, clip, raycast, inPopup, false);
  }

  void Run() {
    Object& root = canvas.GetObject();
    Visit(root, {}, {}, Color::White(), -1, true, false, true);
    for (std::size_t i = 0; i < deferred.size(); ++i) {
      const Deferred d = deferred[i];
      // The popup keeps its parents' matrix and tint but starts with no clip, so a list opened
      // inside a masked area is not cut off by that mask.
      Visit(*d.object, d.parentRect, d.matrix, d.tint, -1, d.raycast, true, false);
    }
  }
};

Ui::Ui(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {
  passId_ = engine_.Renderer().AddScreenPass(kPassOrder, [this](DrawList& out) { Draw(out); });
}

// The pass holds a pointer to this object, so it has to be removed before the object is gone.
Ui::~Ui() { engine_.Renderer().RemoveScreenPass(passId_); }

void Ui::AddCanvas(Canvas& canvas) {
  // A canvas listed twice would be drawn twice and visited twice for hits.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void Ui::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> Ui::SortedCanvases(bool screenOnly) const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (!screenOnly || c->Mode() == CanvasMode::Screen) out.push_back(c);
  // Lowest order first, so the last canvas is on top. The stable sort keeps canvases of equal
  // order as they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

void Ui::BuildCanvas(Canvas& canvas, CanvasNodes& out) {
  out.canvas = &canvas;
  out.nodes.clear();
  out.clips.clear();
  Walk walk{*this, canvas, out, {}};
  walk.Run();
}

void Ui::RebuildAll() {
  const auto sorted = SortedCanvases(false);
  // World canvases are included here, unlike in Draw, because they can be touched too.
  frame_.resize(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) BuildCanvas(*sorted[i], frame_[i]);
}

// Layout groups are arranged as part of the walk, so building the lists is enough.
void Ui::RefreshLayout() { RebuildAll(); }

void Ui::Emit(const CanvasNodes& nodes, const Affine& output, DrawList& out) {
  DrawList& scratch = graphicScratch_;
  int clip = -1;
  for (const Node& node : nodes.nodes) {
    if (!node.draw) continue;
    // At most one clip is pushed at a time, as the stored clips are already intersected. Nodes
    // with clips -1, 0, 0, 1 cause a push of 0, a pop, a push of 1 and the last pop after the
    // loop.
    if (node.clip != clip) {
      if (clip >= 0) out.PopClip();
      clip = node.clip;
      if (clip >= 0) out.PushClip(output.Bounds(nodes.clips[static_cast<std::size_t>(clip)]));
    }
    const Affine matrix = output * node.matrix;
    scratch.Clear();
    // The graphic draws into its unturned rectangle, in scratch; the matrix is applied on copying,
    // so the outline can reuse the same triangles.
    node.graphic->EmitGraphic(scratch, node.rect, node.tint * node.graphic->Tint());
    if (const auto* outline = ActiveOn<Outline>(*node.object)) {
      const Vec2 d = outline->EffectDistance();
      Color colour = outline->EffectColor();
      colour.a *= node.tint.a * node.graphic->Tint().a;
      // Four copies shifted to the diagonals go out first and so lie beneath the graphic. The
      // shift is applied inside the matrix, so it turns and scales with the object.
      for (const Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
        CopyTransformed(scratch, matrix * Affine::Translate(offset), &colour, out, movedScratch_,
                        indexScratch_);
    }
    CopyTransformed(scratch, matrix, nullptr, out, movedScratch_, indexScratch_);
  }
  if (clip >= 0) out.PopClip();
}

void Ui::Draw(DrawList& out) {
  for (Canvas* canvas : SortedCanvases(true)) DrawCanvas(*canvas, out);
}

void Ui::DrawCanvas(Canvas& canvas, DrawList& out) {
  // Built anew rather than taken from frame_, so changes made by this frame's handlers are seen.
  BuildCanvas(canvas, drawn_);
  Emit(drawn_, canvas.OutputMatrix(), out);
}

// Searches the top canvas and the last painted node first, and returns the first match. It reads
// frame_ as it stands, so RebuildAll must have run. The out parameters are written only on a hit.
Object* Ui::Hit(Vec2 window, Canvas** canvasOut, bool* inPopup, Graphic** graphicOut) {
  for (auto it = frame_.rbegin(); it != frame_.rend(); ++it) {
    Vec2 p;
    if (!it->canvas->ScreenToCanvas(window, p)) continue;
    for (auto node = it->nodes.rbegin(); node != it->nodes.rend(); ++node) {
      if (!node->raycast) continue;
      // The clip is in canvas pixels, so it is tested with p itself; the rectangle is unturned, so
      // p is first taken back through the node's matrix.
      if (node->clip >= 0 && !it->clips[static_cast<std::size_t>(node->clip)].Contains(p)) continue;
      if (!node->rect.Contains(node->matrix.Inverse().Apply(p))) continue;
      if (canvasOut) *canvasOut = it->canvas;
      if (inPopup) *inPopup = node->inPopup;
      if (graphicOut) *graphicOut = node->graphic;
      return node->object;
    }
  }
  return nullptr;
}

Graphic* Ui::Raycast(Vec2 window, Canvas** canvas) {
  RebuildAll();
  Graphic* graphic = nullptr;
  Hit(window, canvas, nullptr, &graphic);
  return graphic;
}

bool Ui::WindowRect(const Object& object, Rect& out) {
  if (!object.ActiveInHierarchy()) return false;
  const Canvas* canvas = object.FindInParents<Canvas>();
  if (!canvas || !canvas->IsActive()) return false;
  const auto* rt = object.Find<RectTransform>();
  const Rect rect = rt ? rt->GetRect() : canvas->CanvasRect();
  const Affine toCanvas = canvas->OutputMatrix() * UiCanvasMatrix(object);
  if (canvas->Mode() == CanvasMode::Screen) {
    out = toCanvas.Bounds(rect);
    return true;
  }
  const Camera* view = canvas->EventCamera();
  if (!view) return false;
  const Rect world = toCanvas.Bounds(rect);
  const Vec2 a = view->WorldToScreen({world.x, world.y}),
             b = view->WorldToScreen({world.XMax(), world.YMax()});
  // The camera may flip an axis, so the corners are put in order: (10, 300) and (110, 200) become
  // x 10, y 200 and a size of 100 by 100.
  out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  return true;
}

bool Ui::IsTouchable(const Object& object) {
  Rect r;
  if (!WindowRect(object, r)) return false;
  RebuildAll();
  // A hit on a child counts, such as a label on a button, so the search climbs from the hit
  // object. Something else lying over the centre makes the answer false.
  for (Object* o = Hit(r.Center(), nullptr, nullptr); o; o = o->Parent())
    if (o == &object) return true;
  return false;
}

void Ui::Select(Component* component) {
  if (selected_.Get() == component) return;
  Ref<Component> old = selected_;
  // Set before the handlers run, so a handler that selects the same component again returns at
  // once instead of looping.
  selected_ = component;
  if (auto* h = dynamic_cast<SelectHandler*>(old.Get())) h->OnDeselect();
  if (auto* h = dynamic_cast<SelectHandler*>(selected_.Get())) h->OnSelect();
}

void Ui::OpenPopup(Object& popup, OwnedCallback<> onDismiss) {
  popup_ = &popup;
  onDismiss_ = std::move(onDismiss);
}

void Ui::ClosePopup(const Object& popup) {
  // An owner closing late must not close a popup that has since replaced its own. The dismiss
  // callback is dropped without a call; only a press outside runs it.
  if (popup_.Get() != &popup) return;
  popup_.Reset();
  onDismiss_ = {};
}

void Ui::SceneChanging() {
  if (dispatching_) abandon_ = true;
  // The targets are dropped without exit, up or end-drag calls. If this happens between frames,
  // BeginFrame passes over the dead finger until it is lifted.
  for (auto& [id, f] : fingers_) f = Finger{{}, {}, {}, {}, {}, f.lastWindow, f.lastWindow, false, true};
  popup_.Reset();
  onDismiss_ = {};
  selected_.Reset();
}

PointerEvent Ui::MakeEvent(int finger, const Finger& f, Vec2 window) const {
  PointerEvent e;
  e.finger = finger;
  e.screenPosition = window;
  // The canvas that was pressed stays in use for the whole touch, so a drag that leaves it keeps
  // the same units. Without a canvas, positions stay in window pixels.
  e.canvas = f.canvas.Get();
  auto toCanvas = [&](Vec2 w) {
    Vec2 p = w;
    if (e.canvas) e.canvas->ScreenToCanvas(w, p);
    return p;
  };
  e.position = toCanvas(window);
  e.pressPosition = toCanvas(f.pressWindow);
  e.delta = e.position - toCanvas(f.lastWindow);
  return e;
}

// The hovered set is the hit object and its parents. Moving from one child of a button to another
// sends an exit and an enter to the children, while the button, found in both chains, hears
// nothing. A null hit exits everything.
void Ui::Hover(int finger, Finger& f, Object* hit, Vec2 window) {
  std::vector<Object*> chain;
  for (Object* o = hit; o; o = o->Parent()) chain.push_back(o);
  const PointerEvent e = MakeEvent(finger, f, window);
  // Exits deepest first, then enters from the top down.
  std::vector<Ref<Object>> kept;
  for (auto& old : f.hovered) {
    Object* o = old.Get();
    if (!o) continue;
    if (std::find(chain.begin(), chain.end(), o) != chain.end()) {
      kept.push_back(old);
      continue;
    }
    SendTo<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    if (abandon_) return;
  }
  std::vector<Ref<Object>> now;
  now.reserve(chain.size());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Object* o = *it;
    const bool was =
        std::any_of(kept.begin(), kept.end(), [o](const Ref<Object>& r) { return r.Get() == o; });
    if (!was) {
      SendTo<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
      if (abandon_) return;
    }
  }
  // Stored deepest first, which is the order the next call sends its exits in.
  for (Object* o : chain) now.emplace_back(o);
  f.hovered = std::move(now);
}

void Ui::Press(int finger, Finger& f, Vec2 window) {
  Canvas* canvas = nullptr;
  bool inPopup = false;
  Object* hit = Hit(window, &canvas, &inPopup);
  f.canvas = canvas;
  f.pressWindow = f.lastWindow = window;
  if (popup_ && !inPopup) {
    // A press outside an open list closes it and goes no further.
    auto dismiss = onDismiss_;
    // Cleared before the call, so that a dismiss that opens another popup does not have it wiped
    // afterwards.
    popup_.Reset();
    onDismiss_ = {};
    dismiss();
    // The finger has no targets yet, so lifting it sends no click.
    return;
  }
  Object* selectable = HandlerObject<SelectHandler>(hit);
  // Stays null when nothing selectable was hit, so a press on empty space clears the selection.
  Component* select = nullptr;
  if (selectable)
    for (const auto& c : selectable->Components())
      if (dynamic_cast<SelectHandler*>(c.get()) && c->IsActive()) select = c.get();
  if (select != selected_.Get()) Select(select);
  if (abandon_) return;

  Hover(finger, f, hit, window);
  if (abandon_) return;
  const PointerEvent e = MakeEvent(finger, f, window);
  // Each kind of handler is looked up on its own, so one press can have several targets: a button
  // inside a ScrollRect takes the click while the ScrollRect takes the drag.
  f.downTarget = HandlerObject<PointerDownHandler>(hit);
  f.clickTarget = HandlerObject<PointerClickHandler>(hit);
  Object* drag = HandlerObject<DragHandler>(hit);
  Object* begin = HandlerObject<BeginDragHandler>(hit);
  f.dragTarget = drag ? drag : begin;
  if (Object* target = f.downTarget.Get())
    SendTo<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void Ui::Move(int finger, Finger& f, Vec2 window) {
  // A finger at rest sends no events, not even a drag.
  if (window == f.lastWindow) return;
  Object* hit = Hit(window, nullptr, nullptr);
  Hover(finger, f, hit, window);
  if (abandon_) return;
  const PointerEvent e = MakeEvent(finger, f, window);
  if (!f.dragging && f.dragTarget) {
    // Both positions come from MakeEvent, so on a canvas the threshold is in canvas pixels.
    if (Vec2::Distance(e.position, e.pressPosition) >= kDragThreshold) {
      f.dragging = true;
      Object* target = f.dragTarget.Get();
      SendTo<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
      if (abandon_) return;
      // Dragging something else than what was pressed lets go of the press: no click follows.
      if (f.downTarget && f.downTarget.Get() != target) {
        SendTo<PointerUpHandler>(f.downTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        if (abandon_) return;
        f.downTarget.Reset();
      }
      if (f.clickTarget.Get() != target) f.clickTarget.Reset();
    }
  }
  // The move that starts the drag also sends the first OnDrag, with the same event.
  if (f.dragging) SendTo<DragHandler>(f.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(e); });
  // Done last, because MakeEvent takes delta from the old position.
  f.lastWindow = window;
}

void Ui::Release(int finger, Finger& f, Vec2 window) {
  // A finger lifted at a new place still gets its last hover and drag before the up event.
  Move(finger, f, window);
  if (abandon_) return;
  Object* hit = Hit(window, nullptr, nullptr);
  const PointerEvent e = MakeEvent(finger, f, window);
  if (Object* target = f.downTarget.Get())
    SendTo<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  if (abandon_) return;
  // The click needs the finger to lift over the same handler it went down on; sliding off and
  // lifting cancels it.
  if (Object* target = f.clickTarget.Get(); target && HandlerObject<PointerClickHandler>(hit) == target)
    SendTo<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  if (abandon_) return;
  if (f.dragging) SendTo<EndDragHandler>(f.dragTarget.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
  if (abandon_) return;
  // A lifted finger no longer hovers over anything, so whatever is left gets its exit.
  Hover(finger, f, nullptr, window);
}

void Ui::Scroll() {
  const Input& input = engine_.Input();
  if (input.Wheel() == 0) return;
  Canvas* canvas = nullptr;
  Object* hit = Hit(input.WheelPosition(), &canvas, nullptr);
  // The wheel goes to the nearest scroll handler above the hit object, so it works over a list's
  // items too.
  Object* target = HandlerObject<ScrollHandler>(hit);
  if (!target) return;
  PointerEvent e;
  e.finger = Input::kMouseFinger;
  e.screenPosition = input.WheelPosition();
  e.canvas = canvas;
  e.position = e.pressPosition = e.screenPosition;
  if (canvas) canvas->ScreenToCanvas(e.screenPosition, e.position);
  e.scroll = input.Wheel();
  SendTo<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(e); });
}

void Ui::BeginFrame() {
  RebuildAll();
  dispatching_ = true;
  abandon_ = false;
  // A copy: handlers may open screens, but the touches of this frame stay what they were.
  const std::vector<Input::Touch> touches = engine_.Input().Touches();
  for (const auto& touch : touches) {
    using Phase = Input::Touch::Phase;
    if (abandon_) {
      // The scene changed under the fingers: they touch nothing more until lifted.
      if (touch.phase == Phase::Ended)
        fingers_.erase(touch.finger);
      else
        fingers_[touch.finger].dead = true;
      continue;
    }
    auto it = fingers_.find(touch.finger);
    // Work on a copy, so that a handler changing the scene leaves nothing dangling.
    Finger f = it != fingers_.end() ? it->second : Finger{};
    const bool known = it != fingers_.end();
    if (known && f.dead) {
      if (touch.phase == Phase::Ended) fingers_.erase(touch.finger);
      continue;
    }
    if (touch.phase == Phase::Began || !known) {
      // A known finger that begins again had no end reported, so the old touch is finished where
      // it was last seen. A finger first seen in a later phase is pressed here as well, so a tap
      // reported only as Ended still gets its press before its release.
      if (known) Release(touch.finger, f, f.lastWindow);
      if (abandon_) break;
      f = Finger{};
      Press(touch.finger, f, touch.position);
    }
    if (abandon_) break;
    if (touch.phase == Phase::Moved || touch.phase == Phase::Stationary)
      Move(touch.finger, f, touch.position);
    if (abandon_) break;
    if (touch.phase == Phase::Ended) {
      Release(touch.finger, f, touch.position);
      if (abandon_) break;
      fingers_.erase(touch.finger);
    } else {
      // The copy is stored only when nothing was abandoned, so it cannot bring back targets that
      // SceneChanging has cleared.
      fingers_[touch.finger] = std::move(f);
    }
  }
  if (!abandon_) Scroll();
  if (abandon_) fingers_.clear();
  dispatching_ = false;
  abandon_ = false;
}

}  // namespace engine
