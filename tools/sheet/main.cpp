// nubo-sheet: draws every animation of a rig to one PNG, one row of frames per animation, so that
// poses can be judged at a glance. The parts are drawn straight from their SVGs.
#include <librsvg/rsvg.h>
#include <exception>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/anim/rig_player.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace {

constexpr int kLabelHeight = 22;                          // pixels above each row for the animation's name
constexpr int kPadding = 8;                               // pixels around the sheet and between cells
constexpr double kBackground[3] = {0.902, 0.984, 0.914};  // the forest's horizon
constexpr double kGround[3] = {0.384, 0.769, 0.204};
constexpr double kInk[3] = {0.22, 0.125, 0.29};

struct Options {
  std::string rig;
  std::string out;
  std::string assets;
  float scale = 0.75f;  // sheet pixels per drawing pixel
  float fps = 12;       // frames sampled per second of animation
  int maxFrames = 16;   // longer animations are sampled more sparsely
};

// One SVG, opened once.
struct Svg {
  // Owned by this struct: the destructor drops the one reference, so a copied Svg would drop it
  // twice. The cache keeps each behind a unique_ptr, which never copies it.
  RsvgHandle* handle = nullptr;
  RsvgRectangle viewport{};
  ~Svg() {
    if (handle) g_object_unref(handle);
  }
};

class Sheet {
 public:
  explicit Sheet(engine::Engine& engine) : engine_(engine) {}

  // Looks the drawing up in the cache and loads it on first use. The pointer belongs to the cache
  // and lives as long as the Sheet. On failure the reason goes to standard error, the slot stays
  // null and null is returned, so the next request for the same art tries the file again.
  Svg* Open(const std::string& art) {
    auto& slot = svgs_[art];
    if (slot) return slot.get();
    std::string error;
    const auto text = engine_.Assets().ReadData(art + ".svg", error);
    if (!text) {
      std::cerr << error << "\n";
      return nullptr;
    }
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()), text->size(), &gerror);
    if (!handle) {
      std::cerr << art << ".svg: " << (gerror ? gerror->message : "unreadable") << "\n";
      if (gerror) g_error_free(gerror);
      return nullptr;
    }
    slot = std::make_unique<Svg>();
    slot->handle = handle;
    gdouble w = 0, h = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
    slot->viewport = {0, 0, w, h};
    return slot.get();
  }

  // Draws the pose with the rig's origin at (x, y) sheet pixels.
  void DrawPose(cairo_t* cr, const engine::Rig& rig, engine::RigPlayer& player, double x, double y,
                float scale) {
    // The player must hold this same rig, because its draws carry indexes into rig.parts. Parts
    // are painted in the order of Draws(), later ones over earlier ones.
    const double ppu = rig.pixelsPerUnit;
    for (const auto& d : player.Draws()) {
      const engine::RigPart& part = rig.parts[static_cast<std::size_t>(d.part)];
      // Cuts the sprite name at '#': "hero/body#arm" gives "hero/body". Without a '#', find
      // returns npos and substr keeps the whole name.
      const std::string art = part.sprite.substr(0, part.sprite.find('#'));
      Svg* svg = Open(art);
      if (!svg) continue;
      // Drawing pixels (y down) -> the part's units around its pivot -> rig units -> sheet pixels.
      const double s = scale * ppu;
      // ppu cancels out of the axes but not out of the origin, which is in rig units. Rig y points
      // up and sheet y down, hence the minus signs; yy is flipped twice and stays positive. An
      // unturned part at scale 0.75 gets xx = yy = 0.75 and no skew, and with 100 pixels per unit
      // an origin.x of 0.2 moves it 15 sheet pixels right.
      const double xx = s * d.xAxis.x / ppu, xy = -s * d.yAxis.x / ppu;
      const double yx = -s * d.xAxis.y / ppu, yy = s * d.yAxis.y / ppu;
      cairo_matrix_t m;
      // Subtracting the transformed pivot makes the pivot pixel land exactly on the part's origin,
      // so the part turns and stretches around it.
      cairo_matrix_init(&m, xx, yx, xy, yy, x + s * d.origin.x - xx * part.pivot.x - xy * part.pivot.y,
                        y - s * d.origin.y - yx * part.pivot.x - yy * part.pivot.y);
      cairo_save(cr);
      // The part goes into a group of its own, so that tint and alpha act on the finished part and
      // not on each overlapping shape inside it.
      cairo_push_group(cr);
      cairo_set_matrix(cr, &m);
      const std::string id = "#" + part.layer;
      GError* gerror = nullptr;
      // A layer that fails is reported but does not leave the loop here: the group pushed above
      // still has to be popped and the state restored, or later parts would draw into the wrong
      // target.
      if (!rsvg_handle_render_layer(svg->handle, cr, id.c_str(), &svg->viewport, &gerror)) {
        std::cerr << art << ".svg " << id << ": " << (gerror ? gerror->message : "not drawn") << "\n";
        if (gerror) g_error_free(gerror);
      }
      cairo_pattern_t* drawn = cairo_pop_group(cr);
      cairo_identity_matrix(cr);
      const engine::Color c = d.color;
      // A white tint changes nothing, so the second group is skipped for it. Otherwise each
      // channel is multiplied: 0.8 under a tint of 0.5 becomes 0.4.
      if (c.r < 1 || c.g < 1 || c.b < 1) {
        // Multiply by the tint, then cut back to the part's own shape.
        cairo_push_group(cr);
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_paint(cr);
        // Multiplying by an opaque colour also fills the empty pixels around the part with the
        // tint. DEST_IN keeps the result only where the untinted drawing has alpha, which is why
        // `drawn` must live until this paint.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
        cairo_pattern_destroy(drawn);
        drawn = cairo_pop_group(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      }
      cairo_set_source(cr, drawn);
      cairo_paint_with_alpha(cr, c.a);
      cairo_pattern_destroy(drawn);
      cairo_restore(cr);
    }
  }

 private:
  engine::Engine& engine_;
  std::map<std::string, std::unique_ptr<Svg>> svgs_;
};

// Rounds up and keeps at least one cell, so that an animation of zero length still shows its pose.
// At 12 fps, 0.5 s gives 6 frames, and 1.5 s gives 18, cut to the default 16. The clamp needs
// maxFrames to be at least 1, which the option's check ensures.
int Frames(const engine::RigAnimation& a, const Options& o) {
  return std::clamp(static_cast<int>(std::ceil(a.length * o.fps)), 1, o.maxFrames);
}

}  // namespace

// Returns 1 when the rig cannot be loaded, has no animations or the PNG cannot be written. A part
// whose drawing is missing is only reported, and the sheet is still written without it.
int main(int argc, char** argv) try {
  CLI::App app{"Draws every animation of a rig to one PNG, a row of frames each."};
  Options o;
  app.add_option("RIG", o.rig, "the rig, as assets name it: rigs/hero")->required();
  app.add_option("OUT", o.out, "the PNG to write")->required();
  app.add_option("--assets", o.assets, "the assets folder (default: the project's)");
  app.add_option("--scale", o.scale, "sheet pixels per drawing pixel")->check(CLI::PositiveNumber);
  app.add_option("--fps", o.fps, "frames sampled per second of animation")->check(CLI::PositiveNumber);
  app.add_option("--max-frames", o.maxFrames, "most frames in a row")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  engine::EngineConfig config;
  // The engine serves only to read assets here; cairo does all the drawing in memory.
  config.graphics = false;
  config.audio = false;
  config.assetDir = o.assets;
  engine::Engine engine(config);
  std::string error;
  const auto rig = engine::LoadRig(engine.Assets(), o.rig, error);
  if (!rig) {
    std::cerr << error << "\n";
    return 1;
  }
  if (rig->animations.empty()) {
    std::cerr << rig->path << ": no animations to draw\n";
    return 1;
  }

  const int cellW = static_cast<int>(std::ceil(rig->canvas.x * o.scale));
  const int cellH = static_cast<int>(std::ceil(rig->canvas.y * o.scale));
  int columns = 1;
  // The longest row sets the sheet's width; shorter rows leave plain background at their right.
  for (const auto& a : rig->animations) columns = std::max(columns, Frames(a, o));
  // With cells of 150 by 225 and 16 columns the width is 8 + 16 * 158 = 2536. Each row takes 22 +
  // 225 + 8 = 255, so three animations make a height of 8 + 765 = 773.
  const int width = kPadding + columns * (cellW + kPadding);
  const int rowH = kLabelHeight + cellH + kPadding;
  const int height = kPadding + static_cast<int>(rig->animations.size()) * rowH;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, kBackground[0], kBackground[1], kBackground[2]);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);

  Sheet sheet(engine);
  engine::RigPlayer player;
  player.SetRig(rig);
  for (std::size_t row = 0; row < rig->animations.size(); ++row) {
    const engine::RigAnimation& a = rig->animations[row];
    const int frames = Frames(a, o);
    const double top = kPadding + static_cast<double>(row) * rowH;
    cairo_set_source_rgb(cr, kInk[0], kInk[1], kInk[2]);
    cairo_move_to(cr, kPadding, top + kLabelHeight - 6);
    const std::string label = fmt::format("{}  {:.2f} s  {} events", a.name, a.length, a.events.size());
    cairo_show_text(cr, label.c_str());

    // Tracks are cleared before the next animation goes on track 0, as one player serves all rows.
    player.ClearTracks();
    player.SetAnimation(0, a.name, true, 0);
    // Spreads the samples over the whole length whatever the cap: 2 s in 16 frames steps by 0.125
    // s and shows 0 to 1.875 s. The end itself is not drawn.
    const float step = frames > 1 ? a.length / static_cast<float>(frames) : 0;
    for (int f = 0; f < frames; ++f) {
      const double left = kPadding + f * (cellW + kPadding);
      const double cellTop = top + kLabelHeight;
      const double originX = left + rig->origin.x * o.scale, originY = cellTop + rig->origin.y * o.scale;
      cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
      cairo_rectangle(cr, left, cellTop, cellW, cellH);
      cairo_fill(cr);
      // The ground line lies at the height of the rig's origin and is drawn before the pose, so
      // the feet cover it.
      cairo_set_source_rgb(cr, kGround[0], kGround[1], kGround[2]);
      cairo_rectangle(cr, left, originY, cellW, 2);
      cairo_fill(cr);
      // Drawn before advancing, so the first cell shows time 0.
      sheet.DrawPose(cr, *rig, player, originX, originY, o.scale);
      player.Advance(step);
    }
  }
  cairo_destroy(cr);
  // If the surface could not be created, for instance because the sheet is too large, cairo
  // ignores the drawing calls and the error comes out here.
  const cairo_status_t status = cairo_surface_write_to_png(surface, o.out.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "cannot write " << o.out << ": " << cairo_status_to_string(status) << "\n";
    return 1;
  }
  return 0;
} catch (const std::exception& e) {
  // A fault that escapes is reported as one line, not as an abort.
  std::cerr << "nubo-sheet: " << e.what() << "\n";
  return 1;
}
