// Marks the solid part of a mask's picture in the stencil buffer.
void main() {
  if (SpriteColor().a < 0.5) discard;
  fragColor = vec4(0.0);
}
