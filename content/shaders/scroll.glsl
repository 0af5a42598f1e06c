// A repeating picture that slides within its own outline, as a rope does over a wheel.
uniform sampler2D _MainTex;
uniform vec4 _MainTexOffset;

void main() {
  vec2 uv = SpriteUv();
  vec4 color = textureGrad(_MainTex, fract(uv + _MainTexOffset.xy), dFdx(uv), dFdy(uv));
  fragColor = Lit(color * vColor);
}
