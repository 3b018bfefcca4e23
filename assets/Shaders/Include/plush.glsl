// Short soft fur. A shader that includes this writes the fragment's main and passes the coat's colour to Plush, with
// whatever it has mixed in; `uv2` is there for its masks.

#include "Include/mesh"
#include "Include/light"

VARYING vec3 light;
// 0 where the surface faces the eye, 1 on its outline.
VARYING float grazing;
VARYING vec2 fuzzPlace;
// In the rest pose, seen from the front.
VARYING vec2 restPlace;

#ifdef VERTEX
// Tufts to a metre, across and along the way they lie.
const vec2 kFuzzDensity = vec2(150.0, 95.0);

void main() {
  Vertex vertex = PlaceVertex();
  light = SoftLight(vertex.normal, 0.7);
  grazing = 1.0 - abs(dot(vertex.normal, normalize(eye - vertex.position)));
  restPlace = inPosition.xy;
  // From the rest pose, so that the fuzz stays on the skin.
  fuzzPlace = vec2(inPosition.x + inPosition.z * inNormal.x * -0.9, inPosition.y - inPosition.z * inNormal.y * 0.9) * kFuzzDensity;
}
#endif

#ifdef FRAGMENT
// Smooth noise in -0.5..0.5.
float Fuzz(vec2 place) {
  vec2 cell = floor(place);
  vec2 within = place - cell;
  vec4 corners = fract((cell.xxxx + vec4(0.0, 1.0, 0.0, 1.0)) * 0.3183 + (cell.yyyy + vec4(0.0, 0.0, 1.0, 1.0)) * 0.1731);
  corners = fract(corners * corners * 419.0);
  vec2 rows = mix(corners.xz, corners.yw, within.x);
  return mix(rows.x, rows.y, within.y) - 0.5;
}

vec3 Plush(vec3 coat) {
  // Tufts smaller than a pixel would only flicker.
  float fuzz = Fuzz(fuzzPlace) * clamp(2.0 - 1.5 * fwidth(fuzzPlace.x), 0.0, 1.0);
  vec3 shaded = Shade(coat, light + 0.03 + fuzz * 0.045, 1.0);

  // The tips of the hairs catch the light along the outline, in a paler tone of the coat.
  float rim = grazing * grazing * (0.7 + fuzz * 0.4);
  vec3 tips = coat * (2.0 - coat) * (light * 0.5 + 0.6);
  return mix(shaded, tips, rim) * sceneTint.rgb;
}
#endif
