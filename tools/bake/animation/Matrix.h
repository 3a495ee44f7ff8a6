// A mapping of the plane with SVG's conventions: y points down and angles turn clockwise.
#pragma once

#include <cmath>
#include <numbers>

namespace mv::bake {

struct Point {
  double x = 0;
  double y = 0;

  Point operator-() const { return {-x, -y}; }
};

struct Matrix {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point offset;

  static Matrix moving(Point by) { return {.offset = by}; }
  // As SVG's "translate() rotate() scale()".
  static Matrix placing(Point at, double degrees, Point scale) {
    const double cos = std::cos(degrees * std::numbers::pi / 180);
    const double sin = std::sin(degrees * std::numbers::pi / 180);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, at};
  }

  Point turn(Point p) const { return {xAxis.x * p.x + yAxis.x * p.y, xAxis.y * p.x + yAxis.y * p.y}; }
  Point apply(Point p) const { return {turn(p).x + offset.x, turn(p).y + offset.y}; }
  // First `inner`, then this.
  Matrix operator*(const Matrix& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.offset)};
  }
  // How much longer each axis becomes.
  Point stretch() const { return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)}; }
};

}  // namespace mv::bake
