// The pieces of the sunken panel: a soft shadow under the top and left edges, blended in the
// corner, and a light rim along the bottom and right where the panel meets the light.
#include <cmath>

#include "Painters.h"
#include "Palette.h"

namespace Pictures {

namespace {

constexpr int kDepth = 13;
constexpr Rgb kShadowEdge = {10, 10, 10};

// Darkness 1 at the panel's edge fading to 0 at the end of the shadow; the curve runs out
// flat, so digits drawn over the shadow's tail show no seam.
float Darkness(int distance) {
  if (distance >= kDepth) {
    return 0.0f;
  }
  const float t = (static_cast<float>(distance) + 0.5f) / static_cast<float>(kDepth);
  return std::pow(1.0f - t, 2.2f);
}

Rgb Shadowed(float darkness) { return Mix(kPanel, kShadowEdge, darkness); }

}  // namespace

Canvas ShadowCorner() {
  Canvas canvas(kDepth + 1, kDepth + 1);
  for (int y = 0; y <= kDepth; ++y) {
    for (int x = 0; x <= kDepth; ++x) {
      // Both shadows together, as light blocked by two edges.
      const float lit = (1.0f - Darkness(x)) * (1.0f - Darkness(y));
      canvas.Set(x, y, Shadowed(1.0f - lit));
    }
  }
  return canvas;
}

Canvas ShadowTop() {
  Canvas canvas(1, kDepth);
  for (int y = 0; y < kDepth; ++y) {
    canvas.Set(0, y, Shadowed(Darkness(y)));
  }
  return canvas;
}

Canvas ShadowLeft() {
  Canvas canvas(kDepth, 1);
  for (int x = 0; x < kDepth; ++x) {
    canvas.Set(x, 0, Shadowed(Darkness(x)));
  }
  return canvas;
}

Canvas ShadowLine() { return Canvas(1, 1, Mix(kGrid, kEdge, 0.25f)); }

}  // namespace Pictures
