// Blends each pixel along the edge that runs through it, which turns stairs into a slope.

#include "Include/full_screen"

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 pixel;

const vec3 kBrightness = vec3(0.3, 0.55, 0.15);
// In pixels.
const float kLongestReach = 1.6;

vec3 At(vec2 offset) {
  return textureLod(picture, screenUv + offset / vec2(textureSize(picture, 0)), 0.0).rgb;
}

void main() {
  // Each of these is the mean of four pixels.
  vec3 lowLeft = At(vec2(-0.5, -0.5));
  vec3 lowRight = At(vec2(0.5, -0.5));
  vec3 highLeft = At(vec2(-0.5, 0.5));
  vec3 highRight = At(vec2(0.5, 0.5));
  float rising = dot(highRight - lowLeft, kBrightness);
  float falling = dot(lowRight - highLeft, kBrightness);
  vec2 along = vec2(falling - rising, falling + rising);

  // The flatter the edge, the longer its steps.
  vec2 slope = abs(along) + 0.001;
  float reach = min(0.4 * max(slope.x, slope.y) / min(slope.x, slope.y), kLongestReach);
  along *= reach / max(slope.x, slope.y);
  vec3 blended = (At(along) + At(-along)) * 0.5;
  vec3 mean = (lowLeft + lowRight + highLeft + highRight) * 0.25;
  pixel = vec4(mix(blended, mean, 0.15), 1.0);
}
#endif
