layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec3 uEye;
// Moved this far toward the eye, it stays in place on the screen and is hidden only by what stands farther in front.
uniform float uSeenThrough;

out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;

void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    vec3 towardEye = normalize(uEye - aPosition) * uSeenThrough;
    gl_Position = uViewProjection * vec4(aPosition + towardEye, 1.0);
}
