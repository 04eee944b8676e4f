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
// The font builder lets a field fall from 0.5 to 0 over ten texels.
const float kFieldPerTexel = 0.05;

void main() {
    // Both are read whatever the quad is, since derivatives are undefined inside a branch.
    vec4 picture = texture(uPicture, vUv, kSharpen);
    float field = textureLod(uGlyphs, vUv, 0.0).r;
    float fieldPerPixel = kFieldPerTexel * length(dFdx(vUv) * vec2(textureSize(uGlyphs, 0)));

    vec4 color = vColor;
    if (vEdge > 0.0) {
        color.a *= clamp((field - vEdge) / max(1.1 * fieldPerPixel, 1e-4) + 0.5, 0.0, 1.0);
    } else if (vEdge == 0.0) {
        color *= picture;
    }

    float brightness = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    oColor = vec4(mix(color.rgb, vec3(brightness), vGrey), color.a);
}
