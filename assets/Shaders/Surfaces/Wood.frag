// Planks that run along x, each with its own tone and grain.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    const float kPlankWidth = 7.0;
    float plank = floor(world.z / kPlankWidth);
    float seam = smoothstep(0.478, 0.496, abs(fract(world.z / kPlankWidth) - 0.5));

    vec4 bends = Waves(vec4(0.021, 0.057, 0.0, 0.011) * world.x + vec4(0.05, -0.11, 0.0, 0.19) * world.z + plank * 0.37);
    vec4 grain = Waves(vec4(world.z + bends.x * 0.7 + bends.y * 0.22) * vec4(0.53, 1.31, 0.23, 0.0));
    float tone = grain.x * bends.w * 0.022 + grain.y * 0.012 + grain.z * 0.015 + bends.z * 0.025 - seam * 0.17;
    return vec4(color.rgb * (1.0 + tone * vec3(0.8, 1.1, 1.5)), color.a);
}
