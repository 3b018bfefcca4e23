// Smooth things that move, in soft light.
//   gloss   0..1: a highlight that grows brighter and tighter.

#include "Include/mesh"
#include "Include/light"

VARYING vec3 light;
VARYING vec3 normal;

uniform float gloss;

#ifdef VERTEX
out vec3 halfway;

void main() {
  Vertex vertex = PlaceVertex();
  normal = vertex.normal;
  halfway = normalize(toKey + normalize(eye - vertex.position));
  light = SoftLight(normal, 0.6);
}
#endif

#ifdef FRAGMENT
in vec3 halfway;

void main() {
  pixel = SurfaceColor();
  pixel.rgb = Shade(pixel.rgb, light, 0.6);
#ifdef HAS_gloss
  float offAxis = 1.0 - dot(normalize(normal), halfway);
  float highlight = max(1.0 - offAxis * mix(6.0, 30.0, gloss), 0.0);
  pixel.rgb += (pixel.a - pixel.rgb) * highlight * highlight * gloss;
#endif
  pixel.rgb *= sceneTint.rgb;
}
#endif
