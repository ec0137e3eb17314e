/*
 * Lays out a text to the size of its UI rectangle and draws it at the rectangle's origin, with the
 * engine's text system doing the work.
 */
#include "engine/ui/ui_text.h"

namespace engine {

UiText::UiText() {
  style.size = kDefaultSize;
  style.wrap = true;
}

void UiText::Describe(Fields& fields) {
  fields("text", text);
  DescribeTextStyle(fields, style);
  fields("raycastTarget", raycastTarget_);
}

void UiText::PrepareGlyphs() { GetEngine().Text().Prepare(text, style); }

const TextLayout& UiText::LayoutIn(Vec2 size) { return Laid(GetEngine().Text(), size); }

void UiText::EmitGraphic(DrawList& out, const Rect& rect, Color tint) {
  // The unit axes add no turn or scaling.
  GetEngine().Text().Emit(out, LayoutIn({rect.w, rect.h}), {rect.x, rect.y}, {1, 0}, {0, 1}, tint);
}

}  // namespace engine
