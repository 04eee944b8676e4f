// A figure's walk and its two falls. Its pose comes worked out once for the whole figure; here each limb takes its
// share of the swing, and the figure turns about its waist.

const float kWaist = 0.7;
// Darkening toward the outline sets a figure off from its neighbours in a crowd.
const float kRimShade = 0.34;

mat3 Pitch(float cosine, float sine) {
    return mat3(1.0, 0.0, 0.0, 0.0, cosine, sine, 0.0, -sine, cosine);
}

mat3 Roll(float cosine, float sine) {
    return mat3(cosine, sine, 0.0, -sine, cosine, 0.0, 0.0, 0.0, 1.0);
}

// From the tangent of the half angle, so that a vertex needs no sine or cosine. It stays a true rotation, within
// a tenth of a degree of the angle for every reach that a limb has.
mat3 Swing(float angle) {
    float halfAngle = 0.5 * angle;
    float squared = halfAngle * halfAngle;
    float tangent = halfAngle * (1.0 + squared * (1.0 / 3.0 + squared * (2.0 / 15.0)));
    float tangentSquared = tangent * tangent;
    float scale = 1.0 / (1.0 + tangentSquared);
    return Pitch((1.0 - tangentSquared) * scale, 2.0 * tangent * scale);
}

void Turn(inout vec3 position, inout vec3 normal, mat3 turn, float height) {
    vec3 pivot = vec3(0.0, height, 0.0);
    position = turn * (position - pivot) + pivot;
    normal = turn * normal;
}

// pose: lift, limb swing, rise, size; turn: cosine and sine of the tilt, then of the roll.
void Move(inout vec3 position, inout vec3 normal, vec2 joint, vec4 pose, vec4 turn) {
    Turn(position, normal, Swing(joint.x * pose.y), joint.y);
    Turn(position, normal, Pitch(turn.x, turn.y) * Roll(turn.z, turn.w), kWaist);
    position.y += pose.z;
    position *= pose.w;
}
