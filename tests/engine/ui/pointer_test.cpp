// Fingers through the real hit test: multi-touch, blocking, drag thresholds, keys and disabled buttons.

#include <vector>

#include "engine/ui/mask.h"
#include "engine/ui/pointer_events.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

/// Writes down every pointer event it hears, as the game's press-and-hold buttons listen.
class EventLog final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
 public:
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerEnter(const PointerEvent& e) override { Note("enter", e); }
  void OnPointerExit(const PointerEvent& e) override { Note("exit", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
  std::string Take() {
    std::string out;
    for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
    log.clear();
    return out;
  }
  std::vector<std::string> log;

 private:
  void Note(const char* what, const PointerEvent& e) {
    log.push_back(std::string(what) + std::to_string(e.finger));
  }
};

using PointerTest = UiTest;

TEST_F(PointerTest, TwoFingersHoldTwoButtonsAndReleaseEachAlone) {
  int leftClicks = 0, rightClicks = 0;
  Button& left = MakeButton(Root(), "Left", {100, 800}, {200, 200}, &leftClicks);
  Button& right = MakeButton(Root(), "Right", {400, 800}, {200, 200}, &rightClicks);
  auto& leftLog = left.GetObject().Add<EventLog>();
  auto& rightLog = right.GetObject().Add<EventLog>();

  Down(1, {150, 850});
  Down(2, {450, 850});
  EXPECT_TRUE(left.IsPressed());
  EXPECT_TRUE(right.IsPressed());
  EXPECT_EQ(leftLog.Take(), "enter1 down1");
  EXPECT_EQ(rightLog.Take(), "enter2 down2");

  Frames(10);  // holding: nothing new
  Up(1, {150, 850});
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 0);
  EXPECT_FALSE(left.IsPressed());
  EXPECT_TRUE(right.IsPressed());
  EXPECT_EQ(leftLog.Take(), "up1 click1 exit1");
  EXPECT_EQ(rightLog.Take(), "");

  Up(2, {450, 850});
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(rightLog.Take(), "up2 click2 exit2");
}

TEST_F(PointerTest, SlidingFromOneButtonToAnotherExitsAndEnters) {
  Button& a = MakeButton(Root(), "A", {0, 0}, {100, 100});
  Button& b = MakeButton(Root(), "B", {100, 0}, {100, 100});
  auto& aLog = a.GetObject().Add<EventLog>();
  auto& bLog = b.GetObject().Add<EventLog>();
  int bClicks = 0;
  b.AddListener(b, [&] { ++bClicks; });

  Down(7, {50, 50});
  MoveTo(7, {150, 50});
  EXPECT_FALSE(a.IsPressed()) << "held but no longer over it";
  Up(7, {150, 50});
  // The press belongs to A, which hears the drag and the release; B never saw a press: no click.
  EXPECT_EQ(aLog.Take(), "enter7 down7 exit7 begin7 drag7 up7 end7");
  EXPECT_EQ(bLog.Take(), "enter7 exit7");
  EXPECT_EQ(bClicks, 0);
}

TEST_F(PointerTest, ADialogBlocksWhatLiesUnderIt) {
  int clicks = 0;
  Button& play = MakeButton(Root(), "Play", {800, 400}, {300, 150}, &clicks);
  EXPECT_TRUE(engine().Ui().IsTouchable(play.GetObject()));

  struct Case {
    const char* name;
    bool sameCanvas;
  };
  for (const Case& c :
       {Case{"dim image above on the same canvas", true}, Case{"dialog canvas above", false}}) {
    SCOPED_TRACE(c.name);
    Object& parent = c.sameCanvas ? Root() : MakeCanvas("Dialog", 10).GetObject();
    // A full-screen dim image handles nothing itself, yet it stops the search.
    RectTransform& dim = MakeRect(parent, "Dim", {0, 0}, {0, 0});
    dim.SetAnchors({0, 0}, {1, 1});
    dim.GetObject().Add<Image>().SetColor({0.13f, 0.08f, 0.31f, 0.7f});
    int okClicks = 0;
    MakeButton(dim.GetObject(), "Ok", {900, 700}, {200, 100}, &okClicks);

    Tap({900, 450});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine().Ui().IsTouchable(play.GetObject()));
    Tap({950, 750});
    EXPECT_EQ(okClicks, 1) << "the dialog's own button works";

    // A group that lets fingers through turns the dim image into a mere picture.
    auto& group = dim.GetObject().Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Tap({900, 450});
    EXPECT_EQ(clicks, 1);

    dim.GetObject().Destroy();
    if (!c.sameCanvas) parent.Destroy();
    Frames(1);
    clicks = 0;
  }
  // Under a lower canvas the dialog's canvas order still wins, whatever the creation order.
  Canvas& low = MakeCanvas("Low", -5);
  int lowClicks = 0;
  MakeButton(low.GetObject(), "Covered", {0, 0}, {1920, 1080}, &lowClicks);
  Tap({900, 450});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lowClicks, 0);
}

TEST_F(PointerTest, AMoveBeyondTheThresholdIsADragNotAClick) {
  RectTransform& rt = MakeRect(Root(), "Pad", {0, 0}, {1000, 1000});
  rt.GetObject().Add<Image>();
  auto& log = rt.GetObject().Add<EventLog>();

  // Within the threshold: still a click. Positions in window pixels, here equal to canvas pixels.
  Down(1, {100, 100});
  MoveTo(1, {100 + Ui::kDragThreshold - 2, 100});
  Up(1, {100 + Ui::kDragThreshold - 2, 100});
  EXPECT_EQ(log.Take(), "enter1 down1 up1 click1 exit1");

  Down(1, {100, 100});
  MoveTo(1, {100 + Ui::kDragThreshold + 2, 100});
  MoveTo(1, {300, 100});
  Up(1, {300, 100});
  // The same object takes the drag, so its press stands and it still clicks when let go over it.
  EXPECT_EQ(log.Take(), "enter1 down1 begin1 drag1 drag1 up1 click1 end1 exit1");
}

TEST_F(PointerTest, DraggingAListCancelsTheButtonPressedInIt) {
  // The list handles drags, its button only clicks: a drag hands the finger to the list.
  RectTransform& list = MakeRect(Root(), "List", {0, 0}, {800, 800});
  list.GetObject().Add<Image>();
  auto& listLog = list.GetObject().Add<EventLog>();
  listLog.log.clear();
  int clicks = 0;
  Button& button = MakeButton(list.GetObject(), "Item", {100, 100}, {300, 100}, &clicks);

  Down(1, {150, 150});
  EXPECT_TRUE(button.IsPressed());
  MoveTo(1, {150, 150 + 3 * Ui::kDragThreshold});
  EXPECT_FALSE(button.IsPressed()) << "the drag let go of the button";
  MoveTo(1, {150, 140});  // back over the button
  Up(1, {150, 140});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(listLog.Take(), "enter1 begin1 drag1 drag1 end1 exit1");
}

TEST_F(PointerTest, ThresholdsAreInCanvasPixels) {
  // A 960x540 window shows the 1920x1080 canvas at half size: 10 window pixels are 20 canvas pixels.
  Launch(960, 540);
  RectTransform& rt = MakeRect(Root(), "Pad", {0, 0}, {1920, 1080});
  rt.GetObject().Add<Image>();
  auto& log = rt.GetObject().Add<EventLog>();
  Down(1, {100, 100});
  MoveTo(1, {110, 100});
  Up(1, {110, 100});
  EXPECT_EQ(log.Take(), "enter1 down1 begin1 drag1 up1 click1 end1 exit1");
}

TEST_F(PointerTest, KeysBoundToAButtonPressOnDownAndClickOnUp) {
  int clicks = 0;
  Button& jump = MakeButton(Root(), "Jump", {1600, 800}, {200, 200}, &clicks);
  jump.SetKey("Space");
  jump.SetKey2("X");
  const Color pressed{0.5f, 0.5f, 0.5f, 1};
  jump.SetColors(Color::White(), pressed, {0.2f, 0.2f, 0.2f, 1});

  Key("Space", true);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(jump.IsPressed());
  EXPECT_EQ(jump.TargetGraphic()->Tint(), pressed);
  Frames(5);
  Key("Space", false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(jump.TargetGraphic()->Tint(), Color::White());

  Key("X", true);
  Key("X", false);
  EXPECT_EQ(clicks, 2);
  Key("Left", true);
  Key("Left", false);
  EXPECT_EQ(clicks, 2) << "other keys do nothing";
}

TEST_F(PointerTest, ADisabledButtonIgnoresFingersAndKeys) {
  struct Case {
    const char* name;
    bool disableButton;  // else a canvas group above it is not interactable
  };
  for (const Case& c : {Case{"button not interactable", true}, Case{"group not interactable", false}}) {
    SCOPED_TRACE(c.name);
    Launch(1920, 1080);
    RectTransform& panel = MakeRect(Root(), "Panel", {0, 0}, {1920, 1080});
    int clicks = 0;
    Button& fire = MakeButton(panel.GetObject(), "Fire", {100, 100}, {200, 200}, &clicks);
    fire.SetKey("X");
    const Color disabled{0.3f, 0.3f, 0.3f, 0.5f};
    fire.SetColors(Color::White(), Color::White(), disabled);
    if (c.disableButton)
      fire.SetInteractable(false);
    else
      panel.GetObject().Add<CanvasGroup>().SetInteractable(false);

    Tap({150, 150});
    Key("X", true);
    EXPECT_FALSE(fire.IsPressed());
    Key("X", false);
    fire.Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(fire.TargetGraphic()->Tint(), disabled);

    // Enabled again, it works at once.
    if (c.disableButton)
      fire.SetInteractable(true);
    else
      panel.GetObject().Find<CanvasGroup>()->SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(PointerTest, DisablingAHeldButtonDropsItsPressedLook) {
  int clicks = 0;
  Button& jump = MakeButton(Root(), "Jump", {0, 0}, {200, 200}, &clicks);
  Down(1, {100, 100});
  EXPECT_TRUE(jump.IsPressed());
  jump.SetInteractable(false);
  EXPECT_FALSE(jump.IsPressed());
  jump.SetInteractable(true);
  Up(1, {100, 100});
  // The press was made while enabled and ends over it: the click counts as the finger's.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, MasksClipTheHitTest) {
  RectTransform& view = MakeRect(Root(), "View", {100, 100}, {400, 400});
  view.GetObject().Add<Image>();
  view.GetObject().Add<Mask>();
  int inside = 0, outside = 0;
  MakeButton(view.GetObject(), "Inside", {0, 0}, {200, 200}, &inside);
  MakeButton(view.GetObject(), "Outside", {0, 500}, {200, 200}, &outside);  // below the view
  Tap({150, 150});
  Tap({150, 650});
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(outside, 0);
}

TEST_F(PointerTest, ScaleAndRotationMoveTheTouchableArea) {
  int clicks = 0;
  Button& b = MakeButton(Root(), "Wheel", {0, 0}, {400, 200}, &clicks);
  b.Find<RectTransform>()->SetPivot({0.5f, 0.5f});
  b.Find<RectTransform>()->SetAnchoredPosition({500, 500});  // centred on (500, 500)
  b.GetObject().SetLocalScale({0.5f, 0.5f});
  Tap({320, 500});  // inside the full size, outside the half size
  EXPECT_EQ(clicks, 0);
  Tap({420, 500});
  EXPECT_EQ(clicks, 1);

  b.GetObject().SetLocalScale({1, 1});
  b.GetObject().SetLocalRotation(90);  // now 200 wide and 400 tall
  Tap({650, 500});
  EXPECT_EQ(clicks, 1);
  Tap({500, 650});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, WindowRectsFollowTheCanvasScaleAndTurns) {
  Launch(960, 540);
  RectTransform& rt = MakeRect(Root(), "Icon", {100, 100}, {200, 100});
  Rect r;
  ASSERT_TRUE(engine().Ui().WindowRect(rt.GetObject(), r));
  EXPECT_EQ(r, (Rect{50, 50, 100, 50}));
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({200, 150});
  rt.GetObject().SetLocalRotation(90);
  ASSERT_TRUE(engine().Ui().WindowRect(rt.GetObject(), r));
  EXPECT_NEAR(r.x, 75, 1e-3f);
  EXPECT_NEAR(r.y, 25, 1e-3f);
  EXPECT_NEAR(r.w, 50, 1e-3f);
  EXPECT_NEAR(r.h, 100, 1e-3f);
  rt.GetObject().SetActive(false);
  EXPECT_FALSE(engine().Ui().WindowRect(rt.GetObject(), r));
}

TEST_F(PointerTest, AFingerHeldAcrossASceneChangePressesNothingUntilLifted) {
  // Home is held while the next scene loads, and the new scene's button lies under that finger.
  MakeButton(Root(), "Home", {0, 0}, {400, 400});
  Down(1, {100, 100});
  engine().ClearScene();
  canvas_ = &MakeCanvas("Canvas", 0);
  int nextClicks = 0;
  Button& next = MakeButton(Root(), "Play", {0, 0}, {400, 400}, &nextClicks);
  Frames(2);
  MoveTo(1, {120, 100});
  EXPECT_FALSE(next.IsPressed());
  Up(1, {120, 100});
  EXPECT_EQ(nextClicks, 0);
  Tap({100, 100});
  EXPECT_EQ(nextClicks, 1) << "a new press works";
}

TEST_F(PointerTest, AHandlerThatDestroysItsObjectEndsTheEventSafely) {
  int clicks = 0;
  Button& b = MakeButton(Root(), "Close", {0, 0}, {200, 200}, &clicks);
  b.AddListener(b, [&b] { b.GetObject().DestroyImmediate(); });
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine().FindPath("Canvas/Close"), nullptr);
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
