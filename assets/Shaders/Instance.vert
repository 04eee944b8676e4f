// Places one vertex of one instance of a mesh; a file of Motions/ goes before this one.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aFinish; // tint, gloss, glow
layout(location = 5) in vec3 aJoint;  // swing, pivot, lift
layout(location = 6) in vec4 iRowX;
layout(location = 7) in vec4 iRowY;
layout(location = 8) in vec4 iRowZ;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iPose; // lift, a figure's limb swing, rise and size
layout(location = 11) in vec4 iTurn; // a figure's tilt and roll, each as a cosine and a sine

uniform mat4 uViewProjection;

void Place(out vec3 world, out vec3 worldNormal) {
    vec3 position = aPosition + vec3(0.0, aJoint.z * iPose.x, 0.0);
    vec3 normal = aNormal;
    Move(position, normal, aJoint.xy, iPose, iTurn);

    mat3 linear = transpose(mat3(iRowX.xyz, iRowY.xyz, iRowZ.xyz));
    vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    world = linear * position + vec3(iRowX.w, iRowY.w, iRowZ.w);
    worldNormal = normalize(linear * (normal / max(squaredScale, 1e-6)));
}
