// One triangle over the whole viewport, with no vertex data.

VARYING vec2 screenUv;

#ifdef VERTEX
void main() {
  screenUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(screenUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
