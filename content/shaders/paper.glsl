// A papered wall or floor. The new paper shows in a circle, _MaskSize across, about _MaskPos.
// Papers repeat at their own size; the surface is always a filled rectangle.
uniform sampler2D _MainTex;
uniform vec2 _MainTex_Size;
uniform vec4 _Color_MainTex;
uniform sampler2D _NewTex;
uniform vec2 _NewTex_Size;
uniform vec4 _Color_NewTex;
uniform vec4 _MaskPos;
uniform float _MaskSize;

const float kEdge = 0.04;

void main() {
  vec2 at = vLocal - uBounds.xy;
  vec3 paper = texture(_MainTex, at / _MainTex_Size).rgb * _Color_MainTex.rgb;
#ifdef _MaskSize
  // Only while a paper is held over the surface or spreads over it: a second paper would double
  // the cost of the largest thing in the room.
  vec3 newPaper = texture(_NewTex, at / _NewTex_Size).rgb * _Color_NewTex.rgb;
  float inside = 0.5 * _MaskSize - distance(vLocal, _MaskPos.xy);
  paper = mix(paper, newPaper, smoothstep(0.0, kEdge, inside));
#endif
  fragColor = Lit(vec4(paper, 1.0) * vColor);
}
