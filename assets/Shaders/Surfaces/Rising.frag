// Bands of light that climb.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    float band = Waves(vec4(world.y * 0.55 - uTime * 1.8)).x;
    return vec4(color.rgb + max(band, 0.0) * 0.25, color.a * (0.75 + 0.25 * band));
}
