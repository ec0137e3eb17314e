// Keyed UI clips: triggers, chaining, offsets from rest, fades and paused time.

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/ui/ui_animator.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// An empty target means the object that carries the animator; otherwise it names a child, such as
// "Star".
UiTrack Track(std::string target, UiProperty property, std::vector<UiKey> keys) {
  UiTrack t;
  t.target = std::move(target);
  t.property = property;
  t.keys = std::move(keys);
  return t;
}

// Rotation and Alpha read the x part of the value, so their keys leave y at 0. The ease belongs to
// the stretch that ends at this key: in "Show" the second key carries OutBack, and the way there
// overshoots.
UiKey At(float time, Vec2 value, UiEase ease = UiEase::Linear) {
  UiKey k;
  k.time = time;
  k.value = value;
  k.ease = ease;
  return k;
}

// A popup at rest at (500, 200) with a child star, and three clips that cover the ways a clip can
// end: "Bounce" hands over to "Idle", "Idle" loops, and "Show" stops and holds its pose. The
// expected numbers in the tests come from the keys set here.
class AnimatorTest : public UiTest {
 protected:
  AnimatorTest() {
    panel_ = &MakeRect(Root(), "Popup", {500, 200}, {600, 400});
    panel_->GetObject().Add<Image>();
    group_ = &panel_->GetObject().Add<CanvasGroup>();
    star_ = &MakeRect(panel_->GetObject(), "Star", {0, 0}, {100, 100});
    animator_ = &panel_->GetObject().Add<UiAnimator>();

    UiClip bounce;
    bounce.name = "Bounce";
    bounce.next = "Idle";
    bounce.tracks.push_back(
        Track("Star", UiProperty::Scale, {At(0, {1, 1}), At(0.1f, {1.2f, 1.2f}), At(0.2f, {1, 1})}));
    animator_->AddClip(bounce);

    UiClip idle;
    idle.name = "Idle";
    idle.loop = true;
    // A full turn ends where it begins, so the loop wraps without a jump.
    idle.tracks.push_back(Track("Star", UiProperty::Rotation, {At(0, {0, 0}), At(1, {360, 0})}));
    animator_->AddClip(idle);

    UiClip show;
    show.name = "Show";
    // Keys are added to the rest position, so the popup starts at y = 200 + 300 = 500 and lands on
    // 200.
    show.tracks.push_back(
        Track("", UiProperty::Position, {At(0, {0, 300}), At(0.5f, {0, 0}, UiEase::OutBack)}));
    // Shorter than the position track: alpha reaches 1 at 0.25 s and keeps it until the clip ends
    // at 0.5 s.
    show.tracks.push_back(Track("", UiProperty::Alpha, {At(0, {0, 0}), At(0.25f, {1, 0})}));
    animator_->AddClip(show);
  }
  RectTransform* panel_;
  CanvasGroup* group_;
  RectTransform* star_;
  UiAnimator* animator_;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipAndGoesOnToTheNext) {
  animator_->SetTrigger("Bounce");
  Frames(6);  // 0.1 s
  EXPECT_NEAR(star_->GetObject().LocalScale().x, 1.2f, 1e-4f);
  Frames(6);
  EXPECT_NEAR(star_->GetObject().LocalScale().x, 1, 1e-4f);
  EXPECT_EQ(animator_->Current(), "Idle");
  // 15 frames are 0.25 s, a quarter of the turn. One frame is 6 degrees, so the tolerance of 0.5
  // catches a clip that starts a frame early or late.
  Frames(15);
  EXPECT_NEAR(star_->GetObject().LocalRotation(), 90, 0.5f);
  // One whole loop later the angle is the same.
  Frames(60);
  EXPECT_EQ(animator_->Current(), "Idle") << "a looping clip goes on";
  EXPECT_NEAR(star_->GetObject().LocalRotation(), 90, 0.5f);

  // Triggered again mid-loop, it starts over.
  animator_->SetTrigger("Bounce");
  // Checked without running a frame: the trigger takes effect at once.
  EXPECT_EQ(animator_->Current(), "Bounce");
  EXPECT_NEAR(animator_->ClipTime(), 0, 1e-6f);
}

TEST_F(AnimatorTest, PositionsAreOffsetsFromRestAndRunInPausedTimeWhenAsked) {
  engine().SetTimeScale(0);  // a popup over a paused game
  animator_->Play("Show");
  // Play puts the first keys on the objects immediately, so the popup never shows a frame at its
  // rest position.
  EXPECT_FLOAT_EQ(panel_->AnchoredPosition().y, 500);
  EXPECT_FLOAT_EQ(group_->Alpha(), 0);
  Frames(30);
  EXPECT_FLOAT_EQ(panel_->AnchoredPosition().y, 500) << "scaled time is stopped";

  animator_->SetUnscaledTime(true);
  // The popup still stands at 500 from the first Play. If rest were read again here, the clip
  // would end at 500 instead of 200.
  animator_->Play("Show");
  bool overshot = false;
  // Watched frame by frame, because the overshoot is gone once the 30 frames (0.5 s) are over.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    overshot = overshot || panel_->AnchoredPosition().y < 200;
  }
  EXPECT_TRUE(overshot) << "the back ease passes the rest position";
  EXPECT_FLOAT_EQ(panel_->AnchoredPosition().y, 200);
  EXPECT_FLOAT_EQ(group_->Alpha(), 1);
  EXPECT_FALSE(animator_->IsPlaying()) << "holds its last pose";

  // Played again, it starts from the same rest, not from where it ended.
  animator_->Play("Show");
  EXPECT_FLOAT_EQ(panel_->AnchoredPosition().y, 500);
}

TEST_F(AnimatorTest, AnUnknownTriggerWarnsAndChangesNothing) {
  const auto before = engine().Log().Lines().size();
  animator_->SetTrigger("Reset");
  EXPECT_FALSE(animator_->IsPlaying());
  // Fatal on failure, since the next line reads the last log entry.
  ASSERT_GT(engine().Log().Lines().size(), before);
  EXPECT_EQ(engine().Log().Lines().back().level, LogLevel::Warning);
}

TEST_F(AnimatorTest, ClipsComeFromPrefabData) {
  // The rating popup's stars: "Reset" shrinks them to nothing and pops them back, with a tint.
  std::string error;
  PrefabLoader& loader = engine().Assets().Prefabs();
  // The tracks name no target, so they drive the prefab's own root object.
  auto prefab = loader.Parse(R"(
components:
  RectTransform: {}
  Image: {}
  UiAnimator:
    unscaledTime: true
    clips:
      - name: Reset
        next: Shine
        tracks:
          - {property: Scale, keys: [{time: 0, value: [0, 0]}, {time: 0.25, value: [1, 1], ease: OutBack}]}
          - {property: Color, keys: [{time: 0, color: "#ffffff00"}, {time: 0.25, color: "#ffc226ff"}]}
      - name: Shine
        loop: true
        tracks:
          - {property: Rotation, keys: [{time: 0, value: [-5, 0]}, {time: 0.5, value: [5, 0]}, {time: 1, value: [-5, 0]}]}
)",
                             "stars.yaml", error);
  ASSERT_TRUE(prefab) << error;
  Object* stars = loader.Instantiate(*prefab, &Root(), error);
  ASSERT_NE(stars, nullptr) << error;
  auto* animator = stars->Find<UiAnimator>();
  animator->SetTrigger("Reset");
  EXPECT_EQ(stars->LocalScale(), (Vec2{0, 0}));
  Frames(15);
  EXPECT_NEAR(stars->LocalScale().x, 1, 1e-4f);
  Color gold;
  Color::Parse("#ffc226ff", gold);
  // Exact equality holds because the last key's colour is applied as it is, and "Shine" has no
  // colour track to change it afterwards.
  EXPECT_EQ(stars->Find<Image>()->Tint(), gold);
  EXPECT_EQ(animator->Current(), "Shine");
}

}  // namespace
}  // namespace engine::testing
