vec4 Surface(vec4 color, vec2 uv, vec3 world) {
    return color * texture(uTexture, uv + uTextureOffset);
}
