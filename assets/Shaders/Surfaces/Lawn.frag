// A faint mown check, and broad warm and cool patches of light that drift with the texture offset.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    vec4 broad = Waves(world.xzxz * vec4(0.031, 0.043, 0.083, 0.067) + uTextureOffset.yyyy * vec4(1.0, 0.0, 0.0, -1.0) +
                       world.zxzx * vec4(0.017, -0.023, -0.037, 0.041));
    float drift = broad.x * broad.y * 0.6 + broad.z * broad.w * 0.4;

    vec2 lanes = clamp((abs(fract(world.xz / 8.0 + 0.25) - 0.5) - 0.25) * 70.0, -1.0, 1.0);
    float mown = lanes.x + lanes.y;
    return vec4(color.rgb * (1.0 + drift * vec3(0.085, 0.035, -0.01) + mown * vec3(0.016, 0.011, 0.012)), color.a);
}
