// nubo-bake-icon IN.svg SIZE OUT.png: renders a whole SVG, fitted to a square of SIZE pixels, as a PNG.
// The game's desktop icon is baked this way at each size a desktop asks for.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: nubo-bake-icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  const std::string in = argv[1], out = argv[3];
  const int size = std::atoi(argv[2]);
  if (size <= 0) {
    std::fprintf(stderr, "nubo-bake-icon: SIZE must be a positive number of pixels, not %s\n", argv[2]);
    return 2;
  }
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(in.c_str(), &error);
  if (!handle) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), error ? error->message : "cannot read");
    if (error) g_error_free(error);
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  int status = 0;
  if (!drawn) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), error ? error->message : "cannot render");
    if (error) g_error_free(error);
    status = 1;
  } else if (cairo_surface_write_to_png(surface, out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "nubo-bake-icon: cannot write %s\n", out.c_str());
    status = 1;
  }
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return status;
}
