layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;
layout(location = 4) in float aGrey;

uniform vec2 uScreenSize;

out vec2 vUv;
flat out vec4 vColor;
flat out float vEdge;
flat out float vGrey;

void main() {
    vUv = aUv;
    vColor = aColor;
    vEdge = aEdge;
    vGrey = aGrey;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
