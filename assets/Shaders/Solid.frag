// A file of Surfaces/ goes before this one.

uniform sampler2DShadow uShadowMap;
uniform float uShadowSpread;

in vec3 vWorld;
in vec2 vUv;
in vec4 vShaded;
in vec3 vSunlit;
in vec3 vShadowPlace;

out vec4 oColor;

float Sunlight() {
    vec3 place = vec3(vShadowPlace.xy, min(vShadowPlace.z, 1.0));
    vec3 across = vec3(0.9, 0.35, 0.0) * uShadowSpread;
    vec3 along = vec3(-0.35, 0.9, 0.0) * uShadowSpread;
    return 0.25 * (texture(uShadowMap, place + across) + texture(uShadowMap, place - across) +
                   texture(uShadowMap, place + along) + texture(uShadowMap, place - along));
}

void main() {
    oColor = Surface(vec4(vShaded.rgb + vSunlit * Sunlight(), vShaded.a), vUv, vWorld);
}
