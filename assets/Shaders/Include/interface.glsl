// The vertex stage of everything on a canvas. The fragment stage gets `uv` and the premultiplied `tint`.

VARYING vec2 uv;
flat VARYING vec4 tint;
#ifdef GLYPHS
flat VARYING vec2 edgeAndSharpness;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexEdge;
layout(location = 3) in vec4 vertexTint;
uniform mat4 viewProjection;

void main() {
  uv = vertexUv;
  tint = vertexTint;
#ifdef GLYPHS
  edgeAndSharpness = vertexEdge;
#endif
  gl_Position = viewProjection * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 pixel;
#endif
