// One dab of the brush on the paint so far. The picture's pivot must be halfway up it.
uniform sampler2D _BufferTex;
uniform sampler2D _BrushTex;
uniform vec4 _BrushColor;
uniform vec4 _BrushPosition;
uniform vec4 _StrokeStart;   // The dab is drawn out from here to the brush.
uniform vec4 _SpriteBounds;  // The picture's least and greatest x.
uniform mat4 _TRSMatrix;     // From picture units to brush widths.
uniform float _BrushRotation;
uniform float _BrushOpacity;
uniform float _UseEraser;

void main() {
  vec2 pixels = vec2(textureSize(_BufferTex, 0));
  float width = _SpriteBounds.y - _SpriteBounds.x;
  vec2 at = vec2(_SpriteBounds.x + vUv.x * width, (vUv.y - 0.5) * width * pixels.y / pixels.x);

  vec2 stroke = _StrokeStart.xy - _BrushPosition.xy;
  float along = dot(at - _BrushPosition.xy, stroke) / max(dot(stroke, stroke), 1e-8);
  vec2 nearest = _BrushPosition.xy + stroke * clamp(along, 0.0, 1.0);

  float angle = radians(_BrushRotation);
  mat2 unturn = mat2(cos(angle), -sin(angle), sin(angle), cos(angle));
  vec2 onBrush = unturn * (_TRSMatrix * vec4(at - nearest, 0.0, 0.0)).xy;
  float within = step(max(abs(onBrush.x), abs(onBrush.y)), 0.5);
  vec4 brush = texture(_BrushTex, onBrush + 0.5) * within * _BrushOpacity;

  vec4 paint = texture(_BufferTex, vUv);
  vec4 dab = brush * Premultiplied(_BrushColor);
  fragColor = mix(dab + paint * (1.0 - dab.a), paint * (1.0 - brush.a), _UseEraser);
}
