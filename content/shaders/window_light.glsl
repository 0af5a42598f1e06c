// The lit windows of far buildings, laid over them: unseen by day, bright at night.
uniform float _LightToggle;

void main() { fragColor = SpriteColor() * vColor * clamp(_LightToggle, 0.0, 1.0); }
