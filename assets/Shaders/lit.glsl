// Smooth things that move, in soft light.
//   gloss               0..1: a highlight that grows brighter and tighter.
//   _OcclusionStrength  0..1: yellow stains, as on unbrushed teeth.

#include "Include/mesh"
#include "Include/light"

VARYING vec3 light;
VARYING vec3 normal;

uniform float gloss;

#ifdef VERTEX
out vec3 halfway;
uniform float _OcclusionStrength;

void main() {
  Vertex vertex = PlaceVertex();
  normal = vertex.normal;
  halfway = normalize(toKey + normalize(eye - vertex.position));
  light = SoftLight(normal, 0.6);
  vec3 stain = mix(vec3(1.0, 0.86, 0.3), vec3(0.76, 0.68, 0.2), sin(inPosition.x * 95.0 + inPosition.y * 70.0) * 0.5 + 0.5);
  color.rgb *= mix(vec3(1.0), stain, smoothstep(0.1, 0.95, _OcclusionStrength));
}
#endif

#ifdef FRAGMENT
in vec3 halfway;

void main() {
  pixel = SurfaceColor();
  pixel.rgb = Shade(pixel.rgb, light, 0.6);
  float offAxis = 1.0 - dot(normalize(normal), halfway);
  float highlight = max(1.0 - offAxis * mix(6.0, 30.0, gloss), 0.0);
  pixel.rgb += (pixel.a - pixel.rgb) * highlight * highlight * gloss;
  pixel.rgb *= sceneTint.rgb;
}
#endif
