#pragma once

#include "platform/render/Scatter.h"
#include "platform/render/drawables/Drawable.h"

namespace hearthline {

class Mesh;

/// Throws small copies of a mesh about its object; they tumble, fall and shrink away.
/// A pair of numbers is the range from which each particle draws its own.
class ParticleSystem : public Drawable {
public:
    Asset<Mesh> mesh;
    /// Given to the particles that are born from now on.
    Color startColor = kWhite;
    bool playOnEnable = true;
    /// How many are born at once when it starts, and how many each second after that until it is stopped.
    int burst = 0;
    float rate = 0;
    Vec2 lifetime{1, 1};
    Vec2 size{1, 1};
    /// How far from the object's upright axis they are born, and how fast they leave outward and upward.
    Vec2 radius;
    Vec2 outwardSpeed;
    Vec2 upwardSpeed;
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// The fastest tumble, in degrees a second.
    float spin = 0;

    /// Starts emitting with the next frame, unless it is playing already.
    void Play();
    /// Emits no more; those that live go on to their end.
    void Stop() { _state = State::Stopped; }
    bool IsPlaying() const { return _state != State::Stopped; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(BatchList& list) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Starting, Playing };

    /// In the object's own space.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spin;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    void LateUpdate() override;
    void Move(float seconds);
    void Emit(int count);

    State _state = State::Stopped;
    /// The fraction of a particle that the rate has run up.
    float _owed = 0;
    std::vector<Particle> _particles;
    Scatter _scatter;

    DESCRIBE(ParticleSystem, Drawable, mesh, startColor, playOnEnable, burst, rate, lifetime, size, radius,
             outwardSpeed, upwardSpeed, gravity, drag, spin)
    METHODS(Play, Stop)
};

}  // namespace hearthline
