// Toggles, text fields, drop-downs, designer-bound clicks and world canvases, through real fingers.

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

/// A screen's handler, bound by name as a prefab would bind it.
class PlayScreen final : public Component {
 public:
  // Clicks find this handler through the string, so the name given here must match the one in a
  // button's binding. The lambda counts on this very instance, which lets two screens keep
  // separate counts.
  void Describe(Fields& fields) override {
    fields.Handler("OnClick_Play", [this] { ++plays; });
  }
  int plays = 0;
};

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AClickCallsTheDesignerBoundHandlerAndOwnedCallbacks) {
  auto& screen = Root().Add<PlayScreen>();
  Button& play = MakeButton(Root(), "Play", {0, 0}, {200, 100});
  // The binding names an object and a handler, not a component. Root carries the PlayScreen added
  // above, so that screen's count goes up.
  play.OnClick().bindings.push_back({&Root(), "OnClick_Play"});
  int heard = 0;
  {
    // A callback whose owner is gone does nothing.
    Object& listener = engine().CreateObject("Listener");
    // This second PlayScreen serves only as the listener's owner. No binding points at it, so its
    // own count plays no part.
    auto& owner = listener.Add<PlayScreen>();
    play.AddListener(owner, [&heard] { ++heard; });
    Tap({100, 50});
    // The owner goes between the two taps, while the button and its listener entry stay. The bound
    // handler therefore counts 2 and the owned callback 1.
    listener.DestroyImmediate();
  }
  Tap({100, 50});
  EXPECT_EQ(screen.plays, 2);
  EXPECT_EQ(heard, 1);
}

TEST_F(WidgetsTest, AToggleFlipsAndShowsItsCheckmark) {
  RectTransform& rt = MakeRect(Root(), "Music", {0, 0}, {100, 100});
  rt.GetObject().Add<Image>();
  RectTransform& mark = MakeRect(rt.GetObject(), "Check", {0, 0}, {50, 50});
  Toggle& toggle = rt.GetObject().Add<Toggle>();
  std::vector<bool> heard;
  // The toggle owns its own listener, so the callback lives as long as the toggle does. Each
  // change is recorded with the new state, which also shows that setting the checkmark told
  // nobody.
  toggle.AddValueListener(toggle, [&heard](bool on) { heard.push_back(on); });
  // Handing over the checkmark must apply the current state at once: the toggle starts off, so the
  // mark is hidden before any tap.
  toggle.SetCheckmark(&mark.GetObject());
  EXPECT_FALSE(mark.GetObject().ActiveSelf());

  Tap({50, 50});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(mark.GetObject().ActiveSelf());
  Tap({50, 50});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, SpriteSwapShowsThePressedAndDisabledPictures) {
  // The expectations compare the addresses of these three sprites, so it matters which object the
  // image points at, not what the names say.
  Sprite normal, pressed, disabled;
  normal.name = "art/ui#go";
  pressed.name = "art/ui#go-pressed";
  disabled.name = "art/ui#go-disabled";
  Button& button = MakeButton(Root(), "Next", {0, 0}, {200, 100});
  auto* image = button.Find<Image>();
  image->SetSprite(&normal);
  button.SetTransition(Transition::SpriteSwap);
  // A field visitor that answers only to asset fields and writes the two sprites into them. The
  // cast to SpriteRef relies on both names belonging to sprite fields; any other asset field is
  // left alone.
  struct Wire final : IgnoringFields {
    const Sprite* pressed;
    const Sprite* disabled;
    void Asset(const char* name, AssetRefBase& ref) override {
      if (std::string(name) == "pressedSprite") static_cast<SpriteRef&>(ref).Set(pressed);
      if (std::string(name) == "disabledSprite") static_cast<SpriteRef&>(ref).Set(disabled);
    }
  } wire;
  wire.pressed = &pressed;
  wire.disabled = &disabled;
  button.Describe(wire);  // as a prefab sets the two pictures

  Down(1, {100, 50});
  EXPECT_EQ(image->GetSprite(), &pressed);
  Up(1, {100, 50});
  EXPECT_EQ(image->GetSprite(), &normal);
  // Disabling swaps the picture with no finger involved, and enabling must bring back the normal
  // sprite rather than leave the last swapped one.
  button.SetInteractable(false);
  EXPECT_EQ(image->GetSprite(), &disabled);
  button.SetInteractable(true);
  EXPECT_EQ(image->GetSprite(), &normal);
}

TEST_F(WidgetsTest, AKeyClicksWhenReleasedAlsoWhenTappedWithinOneFrame) {
  int clicks = 0;
  Button& pause = MakeButton(Root(), "Pause", {0, 0}, {200, 100}, &clicks);
  pause.SetKey("Escape");
  // A frame runs before the tint is read, and that tint at rest is the baseline for the check
  // after the quick tap.
  Frames(1);
  const Color normal = pause.Find<Image>()->Tint();

  // Held over frames: pressed while down, one click on release.
  Key("Escape", true);
  EXPECT_TRUE(pause.IsPressed());
  EXPECT_EQ(clicks, 0);
  Key("Escape", false);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(pause.IsPressed());

  // A quick tap: press and release reach the same frame. It clicks, and nothing stays held.
  engine().Input().KeyEvent("Escape", true);
  // No frame runs between these two events, so the button never sees the key as held at a frame's
  // end. Looking only at the current key state would miss the click.
  engine().Input().KeyEvent("Escape", false);
  // Several frames follow so that a press left hanging, or a tint stuck on its pressed colour,
  // would show up below.
  Frames(3);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(pause.IsPressed());
  EXPECT_EQ(pause.Find<Image>()->Tint(), normal) << "the button looks pressed";

  // Released and pressed again within a frame: the release clicks and the new press holds.
  Key("Escape", true);
  engine().Input().KeyEvent("Escape", false);
  engine().Input().KeyEvent("Escape", true);
  Frames(1);
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(pause.IsPressed());
  // The press still held from the last frame ends here. The running count is one for the long
  // hold, one for the quick tap, one for the release before the new press, and one now, making 4.
  Key("Escape", false);
  EXPECT_EQ(clicks, 4);
}

// A field covering x 100 to 500 and y 100 to 180, with a text and a placeholder as its children.
// Taps at (200, 140) land inside it, and finished edits collect in ended_.
class TextFieldTest : public UiTest {
 protected:
  TextFieldTest() {
    RectTransform& rt = MakeRect(Root(), "Level", {100, 100}, {400, 80});
    rt.GetObject().Add<Image>();
    field_ = &rt.GetObject().Add<InputField>();
    text_ = &MakeRect(rt.GetObject(), "Text", {0, 0}, {400, 80}).GetObject().Add<UiText>();
    // The text covers the whole field. It is taken out of hit testing so that a tap reaches the
    // field's own image below it.
    text_->SetRaycastTarget(false);
    placeholder_ = &MakeRect(rt.GetObject(), "Placeholder", {0, 0}, {400, 80}).GetObject();
    field_->SetTextComponent(text_);
    field_->SetPlaceholder(placeholder_);
    field_->AddEndEditListener(*field_, [this](const std::string& s) { ended_.push_back(s); });
    Frames(1);
  }
  // The string arrives as one text event, so filtering and limits have to work character by
  // character within it. The frame afterwards lets the field take it in before a test looks.
  void Type(const std::string& s) {
    engine().Input().TextEvent(s);
    Frames(1);
  }
  InputField* field_;
  UiText* text_;
  Object* placeholder_;
  std::vector<std::string> ended_;
};

TEST_F(TextFieldTest, TapTypeAndReturn) {
  EXPECT_TRUE(placeholder_->ActiveSelf());
  Tap({200, 140});
  ASSERT_TRUE(field_->IsFocused());
  EXPECT_FALSE(placeholder_->ActiveSelf());
  Type("12");
  Type("é");
  EXPECT_EQ(field_->GetText(), "12é");
  EXPECT_EQ(text_->GetText(), "12é|") << "with the caret";
  // Turns the blink interval from seconds into frames at 60 a second. The extra frame makes up for
  // the cast rounding down; an interval of 0.5 s would give 31 frames.
  Frames(static_cast<int>(InputField::kCaretBlink * 60) + 1);
  EXPECT_EQ(text_->GetText(), "12é") << "the caret blinks";
  // In UTF-8 the é takes two bytes, so the text goes from four bytes to two here. Removing a
  // single byte would leave a broken character.
  Key("Backspace", true);
  Key("Backspace", false);
  EXPECT_EQ(field_->GetText(), "12") << "one character, not one byte";
  // The press alone ends the edit; no release is sent. The listener gets the text without the
  // caret, and the caret leaves the shown text too.
  Key("Return", true);
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"12"}));
  EXPECT_EQ(text_->GetText(), "12");
  Type("3");
  EXPECT_EQ(field_->GetText(), "12") << "typing goes nowhere once the edit ended";
}

TEST_F(TextFieldTest, NumbersOnlyLimitsAndEndingByATapElsewhere) {
  field_->SetContentType(ContentType::IntegerNumber);
  field_->SetCharacterLimit(4);
  Tap({200, 140});
  // The minus and the 1 are taken, the letter and the point are dropped, then 2 and 3 fill the
  // limit of four, so 4 and 5 are lost. The minus counts towards the limit, refused characters do
  // not.
  Type("-1a.2345");
  EXPECT_EQ(field_->GetText(), "-123");
  Tap({1500, 900});  // nothing there: still ends the edit
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"-123"}));

  field_->SetContentType(ContentType::DecimalNumber);
  // Emptied before the field is focused again, so this empty text is what Escape has to bring
  // back.
  field_->SetText("");
  Tap({200, 140});
  // The second point is refused but the 1 after it is kept. The result, 9.51, just fits the limit
  // of four that still holds from above.
  Type("9.5.1");
  EXPECT_EQ(field_->GetText(), "9.51");
  Key("Escape", true);
  EXPECT_EQ(field_->GetText(), "") << "Escape restores the text from before the edit";
}

// The box takes y 100 to 180 and the open list y 180 to 480, with the button behind from y 200 to
// 600. At x 300 a tap at y 430 hits both the third row and the button, while one at y 560 hits
// only the button.
class DropdownTest : public UiTest {
 protected:
  DropdownTest() {
    // Language: a caption, and a list with three rows in a column below it.
    RectTransform& rt = MakeRect(Root(), "Language", {100, 100}, {400, 80});
    rt.GetObject().Add<Image>();
    caption_ = &MakeRect(rt.GetObject(), "Caption", {0, 0}, {400, 80}).GetObject().Add<UiText>();
    caption_->SetRaycastTarget(false);
    RectTransform& list = MakeRect(rt.GetObject(), "List", {0, 80}, {400, 300});
    list.GetObject().Add<Image>();
    auto& column = list.GetObject().Add<VerticalLayoutGroup>();
    // The column sets the rows' width but leaves their height alone, so they keep the 100 that the
    // tap positions count on.
    column.SetChildControl(true, false);
    for (int i = 0; i < 3; ++i) {
      RectTransform& row = MakeRect(list.GetObject(), "Row" + std::to_string(i), {0, 0}, {400, 100});
      row.GetObject().Add<Image>();
      auto& label = MakeRect(row.GetObject(), "Label", {0, 0}, {400, 100}).GetObject().Add<UiText>();
      // The label fills its row, so it must let taps through to the row's image, as the caption
      // does for the box.
      label.SetRaycastTarget(false);
      auto& item = row.GetObject().Add<DropdownItem>();
      item.SetParts(&label, nullptr, nullptr);
      labels_.push_back(&label);
    }
    dropdown_ = &rt.GetObject().Add<Dropdown>();
    dropdown_->SetParts(caption_, nullptr, &list.GetObject());
    std::vector<DropdownOption> options(3);
    options[0].text = "English";
    options[1].text = "Français";
    options[2].text = "日本語";
    dropdown_->AddOptions(options);
    dropdown_->AddValueListener(*dropdown_, [this](int v) { chosen_.push_back(v); });
    // Under the list's place, a button the open list must cover.
    MakeButton(Root(), "Behind", {100, 200}, {400, 400}, &behindClicks_);
    list_ = &list.GetObject();
    Frames(1);
  }
  Dropdown* dropdown_;
  UiText* caption_;
  Object* list_;
  std::vector<UiText*> labels_;
  std::vector<int> chosen_;
  int behindClicks_ = 0;
};

TEST_F(DropdownTest, ATapOpensTheListAboveEverythingAndARowChooses) {
  EXPECT_FALSE(list_->ActiveSelf());
  EXPECT_EQ(caption_->GetText(), "English");
  Tap({300, 140});
  ASSERT_TRUE(dropdown_->IsExpanded());
  // Opening the list fills the row labels from the options, matched by index.
  EXPECT_EQ(labels_[2]->GetText(), "日本語");

  // Rows are 100 high from y 180: the third one is over the button created after the list.
  Tap({300, 430});
  EXPECT_EQ(behindClicks_, 0);
  EXPECT_FALSE(dropdown_->IsExpanded());
  EXPECT_EQ(dropdown_->Value(), 2);
  EXPECT_EQ(caption_->GetText(), "日本語");
  EXPECT_EQ(chosen_, (std::vector<int>{2}));
}

TEST_F(DropdownTest, ATapOutsideClosesTheListAndGoesNoFurther) {
  Tap({300, 140});
  ASSERT_TRUE(dropdown_->IsExpanded());
  Tap({300, 560});  // on the button behind, below the rows
  EXPECT_FALSE(dropdown_->IsExpanded());
  EXPECT_EQ(behindClicks_, 0) << "the closing tap is swallowed";
  EXPECT_TRUE(chosen_.empty());
  // The same spot again, now with the list closed: the button gets this tap, which proves that the
  // open list had held back the first one.
  Tap({300, 560});
  EXPECT_EQ(behindClicks_, 1);
  // And a tap on the caption of an open list closes it too.
  Tap({300, 140});
  Tap({300, 140});
  EXPECT_FALSE(dropdown_->IsExpanded());
}

TEST_F(WidgetsTest, AWorldCanvasIsTouchedThroughTheCameraView) {
  // A speech bubble over a character: 200 x 100 canvas pixels at 100 per unit, centred at (3, 2).
  Object& bubble = engine().CreateObject("Bubble");
  bubble.SetPosition({3, 2});
  auto& rt = bubble.Add<RectTransform>();
  // At 100 pixels per unit the canvas is 2 by 1 units, so it spans x 2 to 4 and y 1.5 to 2.5 in
  // the world. The button takes x 3 to 4.
  rt.SetSizeDelta({200, 100});
  auto& canvas = bubble.Add<Canvas>();
  canvas.SetMode(CanvasMode::World);
  int clicks = 0;
  MakeButton(bubble, "Accept", {100, 0}, {100, 100}, &clicks);  // the right half
  Tap({100, 100});
  EXPECT_EQ(clicks, 0) << "no camera yet";

  // A camera 10 units high on the 1920 x 1080 window, centred on (1, 0).
  Object& eye = engine().CreateObject("Camera");
  eye.SetPosition({1, 0});
  const Camera& camera = eye.Add<Camera>();
  // One unit is 1080 / 10 = 108 window pixels, so this point lies at x 960 + 1.5 * 108 = 1122:
  // inside the canvas but left of the button, which starts at 1176.
  Tap(camera.WorldToScreen({2.5f, 2}));  // the left half
  EXPECT_EQ(clicks, 0);
  Tap(camera.WorldToScreen({3.5f, 2.2f}));
  EXPECT_EQ(clicks, 1);
  Rect onScreen;
  ASSERT_TRUE(engine().Ui().WindowRect(*engine().FindPath("Bubble/Accept"), onScreen));
  // Only x is compared, so the world y passed here does not matter.
  EXPECT_NEAR(onScreen.x, camera.WorldToScreen({3, 0}).x, 1e-3f);
  EXPECT_NEAR(onScreen.w, 108, 1e-3f) << "1 unit is 108 window pixels";

  // It draws in world units.
  DrawList out;
  engine().Ui().DrawCanvas(canvas, out);
  // The bubble has no image of its own, so the button's single quad is all there is to draw.
  ASSERT_EQ(out.Vertices().size(), 4u);
  EXPECT_EQ(out.Vertices()[0].position, (Vec2{3, 1.5f}));  // bottom-left of the right half
}

TEST_F(WidgetsTest, ADropdownFromDataMakesTheRowsItLacks) {
  // Five languages and one authored row: the rest come from the row prefab, beside it.
  const auto dir = std::filesystem::path(::testing::TempDir()) / "ui_dropdown_assets";
  std::filesystem::create_directories(dir / "prefabs");
  // The stream is a temporary that closes at the end of this statement, so the whole file is on
  // disk before the launch below can read it.
  std::ofstream(dir / "prefabs/row.yaml") << R"(
components:
  RectTransform: {sizeDelta: [400, 100]}
  Image: {}
  DropdownItem: {text: Label}
children:
  Label: {components: {RectTransform: {}, UiText: {raycastTarget: false}}}
)";
  // Has to be set before Launch, since the row prefab is looked up in this folder.
  assetDir_ = dir.string();
  Launch(1920, 1080);
  std::string error;
  auto prefab = engine().Assets().Prefabs().Parse(R"(
components:
  RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [400, 80]}
  Image: {}
  Dropdown:
    options: [{text: English}, {text: Deutsch}, {text: Español}, {text: Italiano}, {text: Tiếng Việt}]
    value: 1
    captionText: Caption
    list: List
    rowPrefab: prefabs/row
children:
  Caption: {components: {RectTransform: {}, UiText: {raycastTarget: false}}}
  List:
    components:
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 80], sizeDelta: [400, 0]}
      VerticalLayoutGroup: {childControlWidth: true, fitContent: true}
    children:
      First:
        components: {RectTransform: {sizeDelta: [400, 100]}, Image: {}, DropdownItem: {text: Label}}
        children:
          Label: {components: {RectTransform: {}, UiText: {raycastTarget: false}}}
)",
                                                  "language.yaml", error);
  ASSERT_TRUE(prefab) << error;
  Object* root = engine().Assets().Prefabs().Instantiate(*prefab, &Root(), error);
  ASSERT_NE(root, nullptr) << error;
  auto* dropdown = root->Find<Dropdown>();
  Frames(1);
  // The value counts from 0, so 1 picks the second option, and the caption shows it before the
  // list has ever been opened.
  EXPECT_EQ(root->FindPath("Caption")->Find<UiText>()->GetText(), "Deutsch");

  Tap({200, 40});
  ASSERT_TRUE(dropdown->IsExpanded());
  std::vector<DropdownItem*> rows;
  root->FindAllInChildren(rows, true);
  // One authored row and four made from the prefab. Rows in excess or a missing one would both
  // fail here.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4]->Label()->GetText(), "Tiếng Việt");
  // The list starts at y 80 and each row is 100 high, so this is y 530, the middle of the fifth
  // row. The list is authored with height 0, so the layout has to place the added rows.
  Tap({200, 80 + 4 * 100 + 50});  // the fifth row, laid out below the others
  EXPECT_EQ(dropdown->Value(), 4);
  // A prefab or field that failed to load might only be logged, so the log is checked as well.
  EXPECT_EQ(engine().Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
