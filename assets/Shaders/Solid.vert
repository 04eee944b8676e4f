// Light is worked out here, once a vertex; only the shadow and the surface's pattern are left for each pixel.

uniform mat4 uShadowMatrix;
uniform float uShadowTexelSize; // in world units
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uBounceColor;

out vec3 vWorld;
out vec2 vUv;
out vec4 vShaded;
out vec3 vSunlit;
out vec3 vShadowPlace;

void main() {
    vec3 normal;
    Place(vWorld, normal);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
    vUv = aUv;

    vec3 paint = aColor.rgb * mix(vec3(1.0), iColor.rgb, aFinish.x);
    float glow = aFinish.z;
    vec3 toEye = normalize(uEye - vWorld);
    paint *= 1.0 - kRimShade * smoothstep(0.4, 1.0, 1.0 - dot(normal, toEye));

    float facing = clamp(dot(normal, uToSun) * 1.2, 0.0, 1.0);
    float highlight = pow(max(dot(normal, normalize(uToSun + toEye)), 0.0), 14.0);
    vec3 ambient = mix(uBounceColor, uSkyColor, normal.y * 0.5 + 0.5);

    vShaded = vec4(paint * mix(ambient, vec3(1.0), glow), aColor.a * iColor.a);
    vSunlit = uSunColor * (paint * facing + aFinish.y * highlight) * (1.0 - glow);

    // Looking the shadow up a little above the surface keeps it from shading itself.
    vShadowPlace = (uShadowMatrix * vec4(vWorld + normal * uShadowTexelSize * 2.2, 1.0)).xyz * 0.5 + 0.5;
}
