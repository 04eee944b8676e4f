// A figure's walk and its two falls. The motions are numbered as in FigureMotion.

const float kPi = 3.14159265;
const float kStridesPerSecond = 2.6;
const float kWaist = 0.7;
// Darkening toward the outline sets a figure off from its neighbours in a crowd.
const float kRimShade = 0.34;

mat3 Pitch(float angle) {
    return mat3(1.0, 0.0, 0.0, 0.0, cos(angle), sin(angle), 0.0, -sin(angle), cos(angle));
}

mat3 Roll(float angle) {
    return mat3(cos(angle), sin(angle), 0.0, -sin(angle), cos(angle), 0.0, 0.0, 0.0, 1.0);
}

void Turn(inout vec3 position, inout vec3 normal, mat3 turn, float height) {
    vec3 pivot = vec3(0.0, height, 0.0);
    position = turn * (position - pivot) + pivot;
    normal = turn * normal;
}

float Arc(float share) {
    return 4.0 * share * (1.0 - share);
}

void Move(inout vec3 position, inout vec3 normal, vec2 joint, vec2 motion) {
    float seconds = motion.y;
    float walking = float(motion.x == 1.0);
    float toppling = float(motion.x == 2.0);
    float tumbling = float(motion.x == 3.0);
    float falling = toppling + tumbling;

    float stride = sin(seconds * kStridesPerSecond * 2.0 * kPi);
    Turn(position, normal, Pitch(joint.x * (walking * stride + falling)), joint.y);

    // Toppling lands on the back; tumbling somersaults and lands on the face.
    float flight = min(seconds / mix(0.35, 0.55, tumbling), 1.0);
    float pitch = walking * 0.1 - flight * kPi * (0.5 * toppling + 1.5 * tumbling);
    Turn(position, normal, Pitch(pitch) * Roll(walking * stride * 0.09), kWaist);

    position.y += walking * abs(stride) * 0.14;
    position.y += Arc(flight) * (0.5 * toppling + 1.7 * tumbling) - falling * flight * 0.35;
    position *= 1.0 - falling * smoothstep(0.75, 1.0, seconds);
}
