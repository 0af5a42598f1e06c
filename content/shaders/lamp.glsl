// Something that glows: as the blend rises, it takes the lamp's colour and shrugs off the dark.
uniform vec4 _LightColor;
uniform float _BlendValue;

void main() {
  vec4 color = SpriteColor() * vColor;
  vec4 glowing = vec4(color.rgb * _LightColor.rgb, color.a);
  fragColor = mix(Lit(color), glowing, clamp(_BlendValue, 0.0, 1.0));
}
