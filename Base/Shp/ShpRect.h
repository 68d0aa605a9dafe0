#ifndef SHP_RECT_H
#define SHP_RECT_H

// A plain value of four ints, kept in constructor order.
class ShpRect {
 public:
  ShpRect(int a, int b, int c, int d) : _a(a), _b(b), _c(c), _d(d) {}
  ShpRect(const ShpRect&) = default;
  ShpRect& operator=(const ShpRect&) = default;

 private:
  int _a;
  int _b;
  int _c;
  int _d;
};

#endif
