// Points, sizes and boxes in design units: origin at the lower left, y up.
#pragma once

#include <algorithm>
#include <cmath>

namespace mv {

constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any two numbers, so that `{column * 70, 0.5 * height}` needs no casts.
  template <class X, class Y>
  constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  // The unit vector at an angle counter-clockwise from the x axis.
  static Vec2 atAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
  float length() const { return std::sqrt(dot(*this)); }
  float distanceTo(Vec2 other) const { return (other - *this).length(); }
  // Length 1 in the same direction, measured without overflow however long or short the vector is. One that
  // has no direction, being zero or not finite, gives `fallback` instead.
  Vec2 normalized(Vec2 fallback = Vec2(0, 0)) const {
    if (!isFinite() || *this == Vec2()) return fallback;
    const Vec2 shrunk = *this / std::max(std::abs(x), std::abs(y));
    return shrunk / shrunk.length();
  }

  // These three count radians counter-clockwise, unlike a node's rotation.
  float angle() const { return std::atan2(y, x); }
  float angleTo(Vec2 other) const { return std::atan2(cross(other), dot(other)); }
  Vec2 rotated(float radians) const {
    const Vec2 turn = atAngle(radians);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  template <class X, class Y, class W, class H>
  constexpr Rect(X left, Y bottom, W across, H up) : Rect(Vec2(left, bottom), Size(across, up)) {}
  constexpr Rect(Vec2 corner, Size extent)
      : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
  static constexpr Rect around(Vec2 middle, Size extent) { return {middle - extent.centre(), extent}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr float left() const { return x; }
  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return origin() + size().centre(); }

  // Edges count as inside, and touching counts as meeting.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
  bool intersectsCircle(Vec2 middle, float radius) const {
    const Vec2 nearest{std::max(left(), std::min(middle.x, right())),
                       std::max(bottom(), std::min(middle.y, top()))};
    return nearest.distanceTo(middle) <= radius;
  }
};

}  // namespace mv
