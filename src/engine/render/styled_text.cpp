#include "engine/render/styled_text.h"

namespace engine {

const TextLayout& StyledText::Laid(Text& layouts, Vec2 box, float pixelsPerUnit) const {
  if (!laid_ || laidText_ != text || !(laidStyle_ == style) || laidBox_ != box) {
    layout_ = layouts.Layout(text, style, box, pixelsPerUnit);
    laidText_ = text;
    laidStyle_ = style;
    laidBox_ = box;
    laid_ = true;
  }
  return layout_;
}

}  // namespace engine
