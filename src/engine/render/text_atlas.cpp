/*
 * Packs glyph coverage bitmaps into CPU pages and sends what changed to the renderer. Insert tries
 * just the last page and opens a fresh one when that has no room, so earlier pages gain no more
 * glyphs. Each insert widens its page's dirty rectangle; Upload sends that rectangle and empties
 * it, so a texture lags behind its page until Upload runs.
 */
#include "engine/render/text_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/renderer.h"

namespace engine {

bool TextAtlas::Place(Page& page, int width, int height, int& x, int& y) {
  if (page.cursorX + width + kPadding > kPageSize) {
    // Start a new shelf under the current one.
    page.shelfY += page.shelfHeight + kPadding;
    page.shelfHeight = 0;
    page.cursorX = kPadding;
  }
  if (page.shelfY + height + kPadding > kPageSize) return false;
  x = page.cursorX;
  y = page.shelfY;
  page.cursorX += width + kPadding;
  // The tallest glyph of the shelf decides where the next shelf starts.
  page.shelfHeight = std::max(page.shelfHeight, height);
  return true;
}

bool TextAtlas::Insert(int width, int height, const unsigned char* alpha, int pitch, Slot& out) {
  // Padding on both sides leaves 1020 pixels at most per side. That makes Place on a new page
  // certain to succeed, so its result is not checked below.
  if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return false;
  int x = 0, y = 0;
  if (pages_.empty() || !Place(pages_.back(), width, height, x, y)) {
    pages_.emplace_back();
    pages_.back().alpha.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    Place(pages_.back(), width, height, x, y);
  }
  Page& page = pages_.back();
  for (int row = 0; row < height; ++row)
    std::memcpy(&page.alpha[static_cast<std::size_t>(y + row) * kPageSize + x],
                alpha + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(width));
  // One rectangle covers all inserts since the last upload, so two distant glyphs also resend the
  // pixels between them.
  page.dirtyX0 = std::min(page.dirtyX0, x);
  page.dirtyY0 = std::min(page.dirtyY0, y);
  page.dirtyX1 = std::max(page.dirtyX1, x + width);
  page.dirtyY1 = std::max(page.dirtyY1, y + height);
  out = {static_cast<int>(pages_.size()) - 1, x, y};
  return true;
}

void TextAtlas::Upload(Renderer& renderer) {
  std::vector<unsigned char> rgba;
  for (Page& page : pages_) {
    if (!page.created) {
      page.texture = renderer.CreateTexture(kPageSize, kPageSize);
      page.created = true;
      // A new texture starts undefined: send the whole page once.
      page.dirtyX0 = page.dirtyY0 = 0;
      page.dirtyX1 = page.dirtyY1 = kPageSize;
    }
    if (page.dirtyX0 >= page.dirtyX1) continue;
    const int w = page.dirtyX1 - page.dirtyX0, h = page.dirtyY1 - page.dirtyY0;
    rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        unsigned char* px = &rgba[(static_cast<std::size_t>(row) * w + col) * 4];
        px[0] = px[1] = px[2] = 255;
        px[3] = page.alpha[static_cast<std::size_t>(page.dirtyY0 + row) * kPageSize + page.dirtyX0 + col];
      }
    renderer.UpdateTexture(page.texture, page.dirtyX0, page.dirtyY0, w, h, rgba.data());
    page.dirtyX0 = page.dirtyY0 = kPageSize;
    page.dirtyX1 = page.dirtyY1 = 0;
  }
}

}  // namespace engine
