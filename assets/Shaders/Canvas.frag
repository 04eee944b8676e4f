uniform sampler2D uPicture;
uniform sampler2D uGlyphs;

in vec2 vUv;
flat in vec4 vColor;
// Above 0 for a glyph, 0 for a picture, below 0 for a flat colour.
flat in float vEdge;
flat in float vGrey;

out vec4 oColor;

// Leaning toward the larger of two reduced copies keeps small sprites crisp.
const float kSharpen = -0.5;

void main() {
    // Both are read whatever the quad is, since derivatives are undefined inside a branch.
    vec4 picture = texture(uPicture, vUv, kSharpen);
    float field = textureLod(uGlyphs, vUv, 0.0).r;
    float fieldPerPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);

    vec4 color = vColor;
    if (vEdge > 0.0) {
        color.a *= clamp((field - vEdge) / (1.2 * fieldPerPixel) + 0.5, 0.0, 1.0);
    } else if (vEdge == 0.0) {
        color *= picture;
    }

    float brightness = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    oColor = vec4(mix(color.rgb, vec3(brightness), vGrey), color.a);
}
