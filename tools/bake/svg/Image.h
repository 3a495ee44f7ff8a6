// A picture in memory, with a cairo context to draw on it. Copies share the pixels.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "tools/bake/Plan.h"

namespace mv::bake {

// A rectangle with y pointing down.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

class Image {
 public:
  // Transparent.
  Image(int width, int height);
  // Has no size if the file cannot be read.
  static Image load(const std::string& file);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }

  // Draws a whole SVG document over the whole image.
  Failure drawSvg(const std::string& document);
  void draw(const Image& other, double x, double y);
  // The smallest box around the pixels that are not transparent.
  Box inkBox() const;
  Failure save(const std::string& file) const;

 private:
  explicit Image(cairo_surface_t* surface);

  std::shared_ptr<cairo_surface_t> surface_;
  std::shared_ptr<cairo_t> context_;
};

// A document that shows the part `view` of some markup, stretched to its size.
std::string svgDocument(const std::string& markup, const Box& view);
// About where some markup draws, leaving its filters aside.
Box measureSvg(const std::string& markup);

}  // namespace mv::bake
