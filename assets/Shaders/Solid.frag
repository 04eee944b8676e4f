// A file of Surfaces/ goes before this one.

uniform sampler2DShadow uShadowMap;
uniform float uShadowSpread;

in vec3 vWorld;
in vec2 vUv;
in vec4 vShaded;
in vec3 vSunlit;
in vec3 vShadowPlace;

out vec4 oColor;

// Two filtered look-ups soften the edge; each costs a sixth of a frame drawn without a graphics card.
float Sunlight() {
    vec3 place = vec3(vShadowPlace.xy, min(vShadowPlace.z, 1.0));
    vec3 apart = vec3(0.5, 0.5, 0.0) * uShadowSpread;
    return 0.5 * (texture(uShadowMap, place + apart) + texture(uShadowMap, place - apart));
}

void main() {
    oColor = Surface(vec4(vShaded.rgb + vSunlit * Sunlight(), vShaded.a), vUv, vWorld);
}
