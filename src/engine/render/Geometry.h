#pragma once

namespace pelor {

/// A position or an offset. Throughout the engine x grows to the right and y downwards.
struct Point {
  double x = 0;
  double y = 0;

  double length() const;

  friend Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
  friend Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
  friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
  friend bool operator==(const Point&, const Point&) = default;
};

/// An upright rectangle. It includes its left and top edges, but not the right and bottom ones.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool isEmpty() const { return !(width > 0 && height > 0); }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

  /// The area that both cover; all zeros when they do not overlap.
  Rect intersection(const Rect& other) const;
  /// The smallest rectangle around both. An empty one counts too, as a point or a line.
  Rect united(const Rect& other) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transformation: (x, y) becomes (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright bounds of the transformed rectangle.
  Rect apply(const Rect& rect) const;

  /// First this transformation, then `next`.
  Matrix then(const Matrix& next) const {
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
  }

  double determinant() const { return a * d - b * c; }
  bool isInvertible() const { return determinant() != 0; }
  /// The way back. A matrix that flattens the plane has none: its inverse maps everything to 0.
  Matrix inverse() const;

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace pelor
