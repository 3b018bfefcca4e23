// Rooms: the surface's colour times a lightmap on the second UV set.

#include "Include/mesh"

#ifdef VERTEX
uniform vec4 sceneTint;

// A lightmap holds the light divided by 1.6; this is that factor in sRGB.
const float kLightRange = 1.232;

void main() {
  PlaceVertex();
  color.rgb *= sceneTint.rgb;
#ifdef HAS_lightmap
  color.rgb *= kLightRange;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D lightmap;

void main() {
  pixel = SurfaceColor();
#ifdef HAS_lightmap
  pixel.rgb *= texture(lightmap, uv2).rgb;
#endif
}
#endif
