// Unlit, and pressed flat where it would stick out above `top` or below `bottom`: cheaper than dropping pixels.

#include "Include/mesh"

#ifdef VERTEX
uniform float top;
uniform float bottom;

void main() {
  vec3 position = PlaceVertex().position;
  gl_Position = viewProjection * vec4(position.x, clamp(position.y, bottom, top), position.z, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
  pixel = SurfaceColor();
}
#endif
