// Fur and felt.

#include "Include/plush"

#ifdef FRAGMENT
void main() {
  pixel = SurfaceColor();
  pixel.rgb = Plush(pixel.rgb);
}
#endif
