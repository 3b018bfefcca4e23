// Polka dots that swell until they cover everything, from the edges inwards, as `cover` goes from 0 to 1.

#include "Include/interface"

#ifdef FRAGMENT
uniform float cover;
uniform float dotsAcross;

const vec3 kBloom = vec3(0.76, 0.51, 0.92);
const vec3 kShade = vec3(0.46, 0.21, 0.68);

void main() {
  vec2 place = (uv - 0.5) * dotsAcross;
  // Turned by an eighth, so that the rows interlock.
  vec2 grid = vec2(place.x + place.y, place.x - place.y) * 0.7071;
  vec2 centre = floor(grid + 0.5);
  float fromCentre = length(grid - centre);
  float radius = cover * 1.55 - 0.8 + min(length(centre) * 0.11, 0.75);

  vec3 colour = mix(kBloom, kShade, min(length(place) * 0.15, 1.0));
  colour += 0.07 * clamp((radius * 0.2 - fromCentre) * 90.0, 0.0, 1.0);
  pixel = vec4(colour, 1.0) * clamp((radius - fromCentre) * 90.0, 0.0, 1.0);
}
#endif
