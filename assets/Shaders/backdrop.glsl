// Copies a picture and its depth, at the same size or HALVING it.

#include "Include/full_screen"

#ifdef FRAGMENT
uniform sampler2D colors;
uniform highp sampler2D depths;
out vec4 pixel;
#ifdef HALVING
// The screen pixel that the sheet's first four make.
uniform vec2 corner;
#endif

void main() {
#ifdef HALVING
  ivec2 at = (ivec2(gl_FragCoord.xy) - ivec2(corner)) * 2;
  pixel = (texelFetch(colors, at, 0) + texelFetch(colors, at + ivec2(1, 0), 0) +
           texelFetch(colors, at + ivec2(0, 1), 0) + texelFetch(colors, at + 1, 0)) * 0.25;
  // The farthest, so that a shadow behind an edge reaches into its blended pixels and leaves no bright seam.
  gl_FragDepth = max(max(texelFetch(depths, at, 0).r, texelFetch(depths, at + ivec2(1, 0), 0).r),
                     max(texelFetch(depths, at + ivec2(0, 1), 0).r, texelFetch(depths, at + 1, 0).r));
#else
  pixel = texture(colors, screenUv);
  gl_FragDepth = texture(depths, screenUv).r;
#endif
}
#endif
