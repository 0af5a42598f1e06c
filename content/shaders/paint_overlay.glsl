// A board's picture with the child's paint over it.
uniform sampler2D _MainTex;
uniform sampler2D _OverlayTex;
uniform float _BaseOpacity;
uniform float _OverlayOpacity;

void main() {
  vec2 uv = SpriteUv();
  vec4 picture = texture(_MainTex, uv);
  vec4 paint = texture(_OverlayTex, uv) * _OverlayOpacity * picture.a;
  fragColor = Lit((paint + picture * _BaseOpacity * (1.0 - paint.a)) * vColor);
}
