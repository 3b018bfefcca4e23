// Images (PICTURE), texts (GLYPHS) and plain colours, as they are or turned GREY or GOLD.

#include "Include/interface"

#ifdef FRAGMENT
uniform sampler2D picture;

void main() {
#if defined(GLYPHS)
  pixel = tint * clamp((texture(picture, uv).r - edgeAndSharpness.x) * edgeAndSharpness.y + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
  pixel = tint * texture(picture, uv);
#else
  pixel = tint;
#endif

#if defined(GREY) || defined(GOLD)
  float light = dot(pixel.rgb, vec3(0.3, 0.55, 0.15));
#ifdef GREY
  // A soft lavender grey: nothing in this world is really grey.
  pixel.rgb = light * vec3(0.8, 0.78, 0.82) + pixel.a * vec3(0.14, 0.13, 0.17);
#else
  pixel.rgb = min(light * vec3(0.95, 0.92, 0.55) + pixel.a * vec3(0.42, 0.2, 0.0), pixel.a);
#endif
#endif
}
#endif
