// Scroll views driven by real drags and wheel turns.

#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Call MakeList before Y or Drag results are read: it is what sets content_, which is null until
// then. Content moves up as Y goes negative, from 0 at the top to 500 - 1500 = -1000 at the end.
class ScrollTest : public UiTest {
 protected:
  /// A 400 x 500 view at (100, 100) over a list 1500 high.
  ScrollRect& MakeList(MovementType movement) {
    RectTransform& view = MakeRect(Root(), "View", {100, 100}, {400, 500});
    view.GetObject().Add<Image>();
    view.GetObject().Add<Mask>();
    auto& scroll = view.GetObject().Add<ScrollRect>();
    content_ = &MakeRect(view.GetObject(), "Content", {0, 0}, {400, 1500});
    scroll.SetContent(content_);
    scroll.SetAxes(false, true);
    scroll.SetMovementType(movement);
    return scroll;
  }
  float Y() const { return content_->AnchoredPosition().y; }
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Down(1, from);
    // One frame passes per step, so the step count sets the drag's speed. The cast matters:
    // whole-number division would leave the finger at the start until the last step.
    for (int i = 1; i <= steps; ++i) MoveTo(1, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    Up(1, to);
  }
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollTest, ADragMovesTheContentWithTheFingerOnItsAxisOnly) {
  ScrollRect& scroll = MakeList(MovementType::Clamped);
  scroll.SetInertia(false);
  // The finger goes 300 up and 80 across; the full 300 must arrive, with nothing lost to the drag
  // threshold.
  Drag({300, 500}, {380, 200});
  EXPECT_FLOAT_EQ(Y(), -300);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0) << "the list is vertical";
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEnds) {
  ScrollRect& scroll = MakeList(MovementType::Clamped);
  scroll.SetInertia(false);
  Drag({300, 200}, {300, 500});  // pulling down at the top
  EXPECT_FLOAT_EQ(Y(), 0);
  // The finger must start and stay inside the view, so one drag covers only 480. Three ask for
  // 1440 and are cut at 1000.
  Drag({300, 590}, {300, 110});
  Drag({300, 590}, {300, 110});
  Drag({300, 590}, {300, 110});
  EXPECT_FLOAT_EQ(Y(), -1000) << "1500 of content in a 500 view";
}

TEST_F(ScrollTest, ElasticContentStretchesPastAnEndAndSpringsBack) {
  ScrollRect& scroll = MakeList(MovementType::Elastic);
  Down(1, {300, 200});
  MoveTo(1, {300, 300});
  MoveTo(1, {300, 500});
  const float pulled = Y();
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 300) << "resisting, less than the finger moved";
  Up(1, {300, 500});
  Frames(60);
  EXPECT_NEAR(Y(), 0, 0.5f);
  EXPECT_FLOAT_EQ(scroll.Velocity().y, 0);
}

TEST_F(ScrollTest, ALetGoDragGlidesAndSlowsDown) {
  MakeList(MovementType::Clamped);
  // Four steps of 50 pixels a frame give the content speed to glide on with.
  Drag({300, 500}, {300, 300}, 4);
  const float atRelease = Y();
  Frames(1);
  const float firstStep = Y() - atRelease;
  EXPECT_LT(firstStep, 0) << "still moving up";
  Frames(30);
  const float later = Y();
  Frames(1);
  EXPECT_LT(std::fabs(Y() - later), std::fabs(firstStep));
  Frames(600);
  EXPECT_GE(Y(), -1000);
}

TEST_F(ScrollTest, TheWheelScrollsWhereThePointerIsAndStopsAtTheEnds) {
  MakeList(MovementType::Elastic);
  engine().Input().WheelEvent({300, 300}, -2);  // towards the user: further down the list
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), -120);
  // Five notches back would be 300, more than the 120 scrolled. Even an elastic list stops dead at
  // its end under the wheel.
  engine().Input().WheelEvent({300, 300}, 5);
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 0);
  engine().Input().WheelEvent({1500, 900}, -2);  // not over the list
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
}  // namespace engine::testing
