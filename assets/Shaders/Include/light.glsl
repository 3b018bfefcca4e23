// The scene's light on things that move. It is worked out for each vertex.

uniform vec3 eye;
uniform vec3 toKey;
uniform vec4 sceneTint;

#ifdef VERTEX
uniform vec4 keyColor;
uniform vec4 skyColor;
uniform vec4 groundColor;

// Lights add up in linear space; squares and roots are near enough to get there and back.
vec3 Linear(vec4 color) {
  return color.rgb * color.rgb;
}

// `wrap` is how far the key light creeps round into the shade: 0 not at all, 1 all the way.
vec3 SoftLight(vec3 normal, float wrap) {
  float key = max((dot(normal, toKey) + wrap) / (1.0 + wrap), 0.0);
  vec3 ambient = mix(Linear(groundColor), Linear(skyColor), normal.y * 0.5 + 0.5);
  return sqrt(ambient + Linear(keyColor) * key * key * (2.0 - key));
}
#endif

#ifdef FRAGMENT
// Light that has bounced about in the shade has taken on the surface's colour, so shade is deep and never grey.
vec3 Shade(vec3 surface, vec3 light, float depth) {
  vec3 bounced = surface * surface * depth * max(1.0 - light, 0.0);
  return surface * (light - depth * 0.5 * max(1.0 - light, 0.0)) + bounced;
}
#endif
