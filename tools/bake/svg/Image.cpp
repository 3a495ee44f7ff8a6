/*
 * Draws through cairo and librsvg. An image starts from a size or a PNG, takes SVG documents or
 * other images through its one context, and is then measured or saved. Markup has to go through
 * svgDocument before librsvg can parse it, and measureSvg does so itself.
 */
#include "tools/bake/svg/Image.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>

#include "tools/bake/Text.h"
#include "tools/bake/svg/Xml.h"

namespace mv::bake {
namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Null if the document does not parse; `error` may be null if the reason does not matter.
Svg parseSvg(const std::string& document, GError** error) {
  const auto* bytes = reinterpret_cast<const guint8*>(document.data());
  return {rsvg_handle_new_from_data(bytes, document.size(), error), g_object_unref};
}

}  // namespace

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image::Image(cairo_surface_t* surface)
    : surface_(surface, cairo_surface_destroy), context_(cairo_create(surface), cairo_destroy) {}

Image Image::load(const std::string& file) {
  return Image(cairo_image_surface_create_from_png(file.c_str()));
}

Failure Image::drawSvg(const std::string& document) {
  g_autoptr(GError) error = nullptr;
  const Svg svg = parseSvg(document, &error);
  const RsvgRectangle whole{0, 0, static_cast<double>(width()), static_cast<double>(height())};
  // Either call sets `error` when it fails, so there is a message to copy before the error is
  // freed.
  if (!svg || !rsvg_handle_render_document(svg.get(), context(), &whole, &error)) return error->message;
  return std::nullopt;
}

void Image::draw(const Image& other, double x, double y) {
  cairo_set_source_surface(context(), other.surface(), x, y);
  cairo_paint(context());
}

// Each edge is exclusive on the right and bottom: a lone pixel at 3,5 gives left 3, top 5, right
// 4, bottom 6, so a box of 1 by 1.
Box Image::inkBox() const {
  // Drawing may still be pending; the pixels can be read directly only after a flush.
  cairo_surface_flush(surface());
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
  const int columns = width();
  const int rows = height();
  double left = columns, top = rows, right = 0, bottom = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // Colours are premultiplied by alpha, so a fully transparent pixel is zero as a whole.
      if (pixels[y * columns + x] == 0) continue;
      left = std::min<double>(left, x);
      top = std::min<double>(top, y);
      right = std::max<double>(right, x + 1);
      bottom = y + 1;
    }
  }
  // Any inked pixel makes `right` at least 1, so 0 means that there was none.
  return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Failure Image::save(const std::string& file) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface(), file.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
  return file + ": " + cairo_status_to_string(status);
}

std::string svgDocument(const std::string& markup, const Box& view) {
  const std::string viewBox = fromNumber(view.x) + ' ' + fromNumber(view.y) + ' ' + fromNumber(view.width) +
                              ' ' + fromNumber(view.height);
  return toMarkup(
      "svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"viewBox", viewBox}, {"preserveAspectRatio", "none"}},
      markup);
}

Box measureSvg(const std::string& markup) {
  constexpr double kSide = 100;  // any will do: what lies outside is measured too
  // The view and the viewport have the same size, so the result is in the markup's own units.
  const Svg svg = parseSvg(svgDocument(markup, {0, 0, kSide, kSide}), nullptr);
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  RsvgRectangle ink{};
  // Without an id the whole document is measured. Markup that does not parse leaves the box empty.
  if (svg) rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, nullptr);
  return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace mv::bake
