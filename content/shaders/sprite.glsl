// A plain tinted picture. docs/rendering.md lists what every shader may use.
void main() { fragColor = Lit(SpriteColor() * vColor); }
