// What every surface may use.

uniform float uTime;
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;

// 1 where the distance is negative and 0 where it is positive, blended over one pixel.
float Inside(float distance) {
    return clamp(0.5 - distance / max(fwidth(distance), 1e-5), 0.0, 1.0);
}

// A smooth wave from -1 to 1 with a period of 1; much cheaper than sin() without a graphics card.
vec4 Waves(vec4 phases) {
    vec4 ramp = abs(fract(phases) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}
