// A file of Surfaces/ goes before this one.

in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;

out vec4 oColor;

void main() {
    oColor = Surface(vColor, vUv, vWorld);
}
