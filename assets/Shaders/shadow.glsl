// A blob shadow: darkest in the middle, with no edge to be seen.

#include "Include/mesh"

#ifdef VERTEX
void main() {
  PlaceVertex();
  uv = uv * 2.0 - 1.0;
}
#endif

#ifdef FRAGMENT
void main() {
  float inside = max(1.0 - dot(uv, uv), 0.0);
  pixel = color * inside * inside * (2.0 - inside);
}
#endif
