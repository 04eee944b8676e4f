const float kRimShade = 0.0;

void Move(inout vec3 position, inout vec3 normal, vec2 joint, vec4 pose, vec4 turn) {}
