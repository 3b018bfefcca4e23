// What every shader of meshes starts from. All colours are sRGB and are multiplied as they are, which comes very near
// to multiplying them in linear space and spares each pixel the conversions.

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 uv2;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
layout(location = 4) in vec2 inUv2;

uniform mat4 viewProjection;
uniform vec4 materialColor;

// A matrix comes as its top three rows, which makes it transposed here.
#ifdef SKINNED
layout(location = 5) in vec4 inBones;
layout(location = 6) in vec4 inWeights;
uniform vec4 toWorld[72 * 3];

mat3x4 Bone(float bone) {
  int row = int(bone) * 3;
  return mat3x4(toWorld[row], toWorld[row + 1], toWorld[row + 2]);
}

// How many of the four weights are in use anywhere in the mesh: most meshes follow one bone a vertex. A software
// renderer runs both sides of a branch but leaves a loop once no vertex goes on, so the bones that no vertex of the
// draw needs are never fetched.
uniform float boneInfluences;

mat3x4 ToWorld() {
  mat3x4 matrix = Bone(inBones[0]) * inWeights[0];
  for (int i = 1; float(i) < boneInfluences; ++i) matrix += Bone(inBones[i]) * inWeights[i];
  return matrix;
}
#else
uniform vec4 toWorld[3];

mat3x4 ToWorld() {
  return mat3x4(toWorld[0], toWorld[1], toWorld[2]);
}
#endif

// In the world.
struct Vertex {
  vec3 position;
  vec3 normal;
};

// Sets gl_Position and the three varyings above.
Vertex PlaceVertex() {
  mat3x4 matrix = ToWorld();
  vec3 position = vec4(inPosition, 1.0) * matrix;
  gl_Position = viewProjection * vec4(position, 1.0);

  color = inColor * materialColor;
#ifdef BLENDED
  color.rgb *= color.a;
#else
  color.a = 1.0;
#endif
  uv = inUv;
  uv2 = inUv2;

  // The cofactors keep a normal upright on a squashed shape.
  mat3 rows = mat3(matrix);
  mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
  return Vertex(position, normalize(inNormal * cofactors) * sign(dot(rows[0], cofactors[0])));
}
#endif

#ifdef FRAGMENT
out vec4 pixel;
uniform sampler2D baseMap;

// Premultiplied by its alpha.
vec4 SurfaceColor() {
#ifdef HAS_baseMap
  return color * texture(baseMap, uv);
#else
  return color;
#endif
}
#endif
