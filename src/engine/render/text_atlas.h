#pragma once
/// Glyph bitmaps packed on shelves into pages; each page becomes one texture of the renderer.

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

/// Coverage bitmaps of glyphs, kept on the CPU and sent to the renderer as white with alpha.
class TextAtlas {
 public:
  static constexpr int kPageSize = 1024;
  /// Transparent pixels around every glyph, so that filtering never picks up a neighbour.
  static constexpr int kPadding = 2;

  /// Where a bitmap went: its page and its top-left pixel there.
  struct Slot {
    int page = -1;
    int x = 0, y = 0;
  };

  /// Copies a `width` x `height` coverage bitmap (rows `pitch` bytes apart, top row first).
  /// False when it is larger than a page.
  bool Insert(int width, int height, const unsigned char* alpha, int pitch, Slot& out);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  /// A page's coverage, kPageSize rows of kPageSize bytes.
  const std::vector<unsigned char>& PageAlpha(int page) const { return pages_[page].alpha; }
  /// The page's texture; 0 until Upload has made it.
  TextureId PageTexture(int page) const { return pages_[page].texture; }
  /// Creates missing textures and sends every changed region.
  void Upload(Renderer& renderer);

 private:
  struct Page {
    std::vector<unsigned char> alpha;
    int shelfY = kPadding, shelfHeight = 0, cursorX = kPadding;
    TextureId texture = 0;
    bool created = false;
    int dirtyX0 = kPageSize, dirtyY0 = kPageSize, dirtyX1 = 0, dirtyY1 = 0;  // empty when x0 >= x1
  };
  bool Place(Page& page, int width, int height, int& x, int& y);

  std::vector<Page> pages_;
};

}  // namespace engine
