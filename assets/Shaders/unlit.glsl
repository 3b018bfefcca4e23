// The surface's colour as it is. It keeps glowing at night.

#include "Include/mesh"

#ifdef VERTEX
void main() {
  PlaceVertex();
}
#endif

#ifdef FRAGMENT
void main() {
  pixel = SurfaceColor();
}
#endif
