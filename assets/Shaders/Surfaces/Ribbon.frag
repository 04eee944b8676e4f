// A band whose chevrons flow toward growing v. Its middle is pale, so that people of the same colour stand out on it.
vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    const float kChevronsPerSecond = 2.2;
    float across = abs(uv.x * 2.0 - 1.0);
    float along = uv.y * 0.75 + across * 0.3 - uTime * kChevronsPerSecond;
    float chevron = Inside(abs(fract(along) - 0.5) - 0.14) * Inside(across - 0.58);
    float edge = Inside(0.76 - across);

    float paleness = max(0.36 * (1.0 - edge), chevron * 0.95);
    return vec4(mix(color.rgb, vec3(1.0), paleness), min(color.a, 1.0) * Inside(across - 0.97));
}
