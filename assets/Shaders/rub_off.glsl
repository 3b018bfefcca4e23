// A 16:9 picture, fitted to the screen, that is gone wherever the mask has been painted.

#include "Include/interface"

#ifdef FRAGMENT
uniform sampler2D baseMap;
uniform sampler2D mask;
uniform float screenAspect;
uniform float _Alpha;

void main() {
  float wider = screenAspect * 9.0 / 16.0;
  vec2 fitted = (uv - 0.5) * vec2(max(wider, 1.0), max(1.0 / wider, 1.0)) + 0.5;
  float left = 1.0 - smoothstep(0.35, 0.6, texture(mask, uv).a);
  pixel = texture(baseMap, fitted) * (tint.a * _Alpha * left);
}
#endif
