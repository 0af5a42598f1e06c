// Cooking darkens food by steps, and raw food is already on the first. The gain takes that one back.
uniform float _Gain;

void main() {
  vec4 color = SpriteColor() * vColor;
  fragColor = Lit(vec4(color.rgb * _Gain, color.a));
}
