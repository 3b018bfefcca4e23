// Copies a picture of the viewport's size, but for the pixels on its edges.

#include "Include/full_screen"

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 pixel;

const vec3 kBrightness = vec3(0.3, 0.55, 0.15);
const float kEdgeContrast = 0.1;

void main() {
  ivec2 place = ivec2(gl_FragCoord.xy);
  pixel = texelFetch(picture, place, 0);
  // Derivatives see the other three pixels of this block of four. One more fetch looks out of it.
  ivec2 outside = clamp(place + (place & 1) * 2 - 1, ivec2(0), textureSize(picture, 0) - 1);
  float here = dot(pixel.rgb, kBrightness);
  float there = dot(texelFetch(picture, outside, 0).rgb, kBrightness);
  if (max(fwidth(here), abs(here - there)) > kEdgeContrast) discard;
}
#endif
