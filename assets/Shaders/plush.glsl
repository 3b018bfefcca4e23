// Fur and felt.
//   marks               where mud gathers and how foam is heaped (art/pictures/coat_marks.py).
//   _OcclusionStrength  0..1: how muddy it is. Needs `marks`.
//   foamMask            where foam has been painted, on the second UV set. Needs `marks`.
//   waterline           the height, in metres, above which the foam has been rinsed off.
//   clothMask           black where clothes hide it, laid out like the base map.

#include "Include/plush"

#ifdef FRAGMENT
uniform sampler2D marks;
uniform sampler2D foamMask;
uniform sampler2D clothMask;
uniform float _OcclusionStrength;
uniform float waterline;

const float kMarksMetres = 1.8;
const vec3 kMudRim = vec3(0.47, 0.28, 0.16);
const vec3 kMud = vec3(0.64, 0.42, 0.24);
const vec3 kFoamShade = vec3(0.74, 0.84, 0.98);

vec3 Muddied(vec3 coat, vec3 mark) {
  float depth = _OcclusionStrength - mark.r * 1.25;
  vec3 dusty = coat * (1.0 - _OcclusionStrength * vec3(0.05, 0.06, 0.18));
  return mix(dusty, mix(kMudRim, kMud, min(depth * 3.5, 1.0)), clamp(depth * 22.0, 0.0, 1.0));
}

// Where the foam is thin only the tops of its bubbles are left.
vec3 Lathered(vec3 shaded, vec3 mark) {
  float thickness = min(texture(foamMask, uv2).a, (waterline - restPlace.y) * 5.0);
  float cover = clamp((thickness + mark.g * 0.45 - 0.6) * 14.0, 0.0, 1.0);
  return mix(shaded, mix(kFoamShade, vec3(1.04), mark.b) * (light * 0.3 + 0.7), cover);
}

void main() {
  pixel = SurfaceColor();
#ifdef HAS_marks
  vec3 mark = textureLod(marks, restPlace / kMarksMetres + vec2(0.5, 0.0), 0.0).rgb;
  pixel.rgb = Muddied(pixel.rgb, mark);
#endif
  pixel.rgb = Plush(pixel.rgb);
#if defined(HAS_marks) && defined(HAS_foamMask)
  pixel.rgb = Lathered(pixel.rgb, mark);
#endif
#ifdef HAS_clothMask
  if (textureLod(clothMask, uv, 0.0).r < 0.5) discard;
#endif
}
#endif
