// Pale ripples that drift across the water.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    vec4 waves = Waves(world.xzxz * vec4(0.55, 0.9, 0.23, 0.37) + world.zxzx * vec4(0.0, 0.0, 0.31, -0.19) + uTime * vec4(0.2, 0.0, -0.1, 0.13));
    float line = abs(fract(world.z * 0.9 + waves.x * 0.07) - 0.5) - 0.07 * (waves.z + waves.w - 0.5);
    return vec4(color.rgb + smoothstep(-0.03, 0.03, -line) * vec3(0.3, 0.17, 0.06), color.a);
}
