#include "gameplay/tiled_control.h"

#include <algorithm>

#include "gameplay/camera_follow.h"
#include "gameplay/map_control.h"
#include "toolkit/camera/camera_rect.h"

namespace nubo {

namespace {
// Units more of windows looked at before the camera than the widest window needs, so that rounding
// in a window's width never leaves one out.
constexpr float kIndexSlack = 1.f;
}  // namespace

float TiledControl::CamWidthDiv() const {
  const CameraFollow* follow = camera.Get();
  const CameraRect* view = follow ? follow->CamRect() : nullptr;
  return view ? view->Width() * 0.5f : 0.f;
}

void TiledControl::Init(MapControl& map) {
  camera = map.Camera();
  camWidthDiv = CamWidthDiv();
  for (const auto& item : items)
    if (item) item->Init(*this, camera.Get(), camWidthDiv);
  IndexWindows();
}

void TiledControl::LateUpdate() {
  if (camera) {
    const float half = CamWidthDiv();
    if (half != camWidthDiv) {
      camWidthDiv = half;
      for (const auto& item : items)
        if (item) item->SetCamWidthDiv(half);
      IndexWindows();
    }
  }
  Cull();
}

void TiledControl::IndexWindows() {
  windows.clear();
  inView.clear();
  widest = 0;
  for (const auto& ref : items) {
    const Map::Item* item = ref.Get();
    if (!item || !item->IsInit() || !item->IsRender()) continue;
    windows.push_back({item->MinCamPosX(), item->MaxCamPosX(), ref});
    widest = std::max(widest, item->MaxCamPosX() - item->MinCamPosX());
  }
  std::sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) { return a.lo < b.lo; });
  indexed = false;
}

void TiledControl::Test(Map::Item& item) {
  if (item.IsActive()) item.Update_Render();
}

template <class F>
void TiledControl::InView(float cameraX, F&& visit) {
  // Only the windows that start less than the widest one's width before the camera can hold it.
  ++culls;
  const float from = cameraX - widest - kIndexSlack;
  auto at = std::lower_bound(windows.begin(), windows.end(), from,
                             [](const Window& w, float x) { return w.lo < x; });
  for (; at != windows.end() && at->lo <= cameraX; ++at) {
    Map::Item* item = at->item.Get();
    if (at->hi < cameraX || !item || item->HasMoved()) continue;
    visit(*item);
    at->seen = culls;
    inView.push_back(static_cast<std::size_t>(at - windows.begin()));
  }
}

void TiledControl::Cull() {
  const CameraFollow* follow = camera.Get();
  const CameraRect* view = follow ? follow->CamRect() : nullptr;
  const bool byIndex = performanceRender && view;
  if (!indexed || !byIndex) {
    // Every tile tests itself: the first time, and whenever the camera does not decide.
    for (const auto& item : items)
      if (item) Test(*item);
    indexed = byIndex;
    inView.clear();
    if (byIndex) InView(view->Position().x, [](Map::Item&) {});
    return;
  }
  // A tile that has not moved is drawn only while the camera is within its window; those that held
  // it last time are tested again, to be switched off.
  inViewBefore.swap(inView);
  inView.clear();
  InView(view->Position().x, Test);
  for (std::size_t i : inViewBefore) {
    Window& w = windows[i];
    Map::Item* item = w.item.Get();
    if (w.seen != culls && item && !item->HasMoved()) Test(*item);
  }
  for (const auto& item : movers)
    if (item) Test(*item);
}

}  // namespace nubo
