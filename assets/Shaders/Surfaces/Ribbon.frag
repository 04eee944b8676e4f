// A band with pale edges and chevrons that flow toward growing v, one to each unit of it.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    const float kChevronsPerSecond = 2.2;
    float across = abs(uv.x * 2.0 - 1.0);
    float along = uv.y * 0.75 + across * 0.3 - uTime * kChevronsPerSecond;
    float chevron = Inside(abs(fract(along) - 0.5) - 0.15) * Inside(across - 0.62);
    float edge = Inside(0.8 - across);

    vec3 paint = mix(color.rgb, vec3(1.0), max(chevron * 0.62, edge * 0.8));
    return vec4(paint, min(color.a, 1.0) * 0.95 * Inside(across - 0.97));
}
