// Stretches a texture over the viewport.

#include "Include/full_screen"

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 pixel;

void main() {
  pixel = texture(picture, screenUv);
}
#endif
