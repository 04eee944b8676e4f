// A white core that fades through the trail's colour to its edges.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    float across = abs(uv.x * 2.0 - 1.0);
    return vec4(mix(vec3(1.0), color.rgb, smoothstep(0.35, 0.6, across)), color.a * smoothstep(0.0, 0.3, 1.0 - across));
}
