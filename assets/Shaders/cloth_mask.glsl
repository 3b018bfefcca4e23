// A clothing mask made opaque: where it is transparent, multiplying by it would change nothing.

#include "Include/mesh"

#ifdef VERTEX
void main() {
  PlaceVertex();
}
#endif

#ifdef FRAGMENT
void main() {
  pixel = vec4(SurfaceColor().rgb, 1.0);
}
#endif
