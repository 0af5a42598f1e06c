// A white liquid picture, tinted and shown from its foot up to the fill level.
uniform sampler2D _MainTex;
uniform float _ClipThreshold;
uniform vec4 _Tint;

const float kSurfaceDepth = 0.05;

void main() {
  vec2 uv = SpriteUv();
  float depth = _ClipThreshold - uv.y;
  vec4 color = texture(_MainTex, uv) * Premultiplied(_Tint);
  float surface = 1.0 - smoothstep(kSurfaceDepth * 0.7, kSurfaceDepth, depth);
  color.rgb = mix(color.rgb, vec3(color.a), 0.3 * surface);
  fragColor = Lit(color) * smoothstep(0.0, fwidth(uv.y), depth);
}
