uniform sampler2D uTexture;

in vec2 vUv;

out vec4 oColor;

void main() {
    oColor = vec4(texture(uTexture, vUv).rgb, 1.0);
}
