void Move(inout vec3 position, inout vec3 normal, vec2 joint, vec2 motion) {}
