// A particle's picture, or a soft dot when it has none.

#include "Include/mesh"

#ifdef VERTEX
void main() {
  PlaceVertex();
}
#endif

#ifdef FRAGMENT
void main() {
  pixel = SurfaceColor();
#ifndef HAS_baseMap
  pixel *= 1.0 - smoothstep(0.1, 0.5, distance(uv, vec2(0.5)));
#endif
}
#endif
