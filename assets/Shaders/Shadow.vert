void main() {
    vec3 world;
    vec3 normal;
    Place(world, normal);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
