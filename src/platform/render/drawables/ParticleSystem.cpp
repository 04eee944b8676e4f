/*
 * Simulates particles in the object's own space and draws each as an instance of one mesh. Every
 * late update first moves and retires the living, then emits new ones if the system is playing, so
 * newborns first move in the next update. Stopping ends emission alone, while disabling also
 * clears the particles.
 */
#include "platform/render/drawables/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/render/BatchList.h"
#include "platform/render/mesh/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hearthline {
namespace {

// Shares of a particle's life.
constexpr float kGrownAt = 0.12F;
constexpr float kShrinksFrom = 0.45F;

}  // namespace

void ParticleSystem::Play() {
    if (IsPlaying()) return;
    _state = State::Starting;
    _owed = 0;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Room for a burst and a full lifetime of steady emission: burst 10, rate 5 and a longest life
    // of 2 seconds give 21. A negative sum would become a huge size in the cast, so it is raised
    // to 0.
    _particles.reserve(static_cast<std::size_t>(std::max(burst + CeilToInt(rate * lifetime.y) + 1, 0)));
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    Move(Time::Delta());
    if (!IsPlaying()) return;

    // The exchange reads the old state and sets the new one in one step, so the burst comes once
    // for each start.
    if (std::exchange(_state, State::Playing) == State::Starting) Emit(burst);
    _owed += rate * Time::Delta();
    const int due = FloorToInt(_owed);
    // The fraction is carried over: at 0.4 particles a frame, the third frame reaches 1.2, emits
    // one and keeps 0.2.
    _owed -= static_cast<float>(due);
    Emit(due);

    // A system with a burst alone stops itself once its last particle has gone, so that it can be
    // played again.
    if (rate <= 0 && _particles.empty()) Stop();
}

void ParticleSystem::Move(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Without the floor at 0, a long frame with strong drag would turn the velocity round.
        particle.velocity = particle.velocity * std::max(1 - drag * seconds, 0.0F) - kUp * gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
    // Dealing the directions out evenly keeps a small burst from looking lopsided.
    for (int index = 0; index < count; ++index) {
        // Each particle gets its own slice of the circle and a random place within it; with 4
        // particles, the second slice starts at 90 degrees.
        const float angle = 2 * kPi * (static_cast<float>(index) + _scatter.Share()) / static_cast<float>(count);
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));

        Particle& particle = _particles.emplace_back();
        particle.position = outward * _scatter.Within(radius);
        particle.velocity = outward * _scatter.Within(outwardSpeed);
        particle.velocity.y = _scatter.Within(upwardSpeed);
        particle.spin = _scatter.InBox() * spin;
        particle.color = startColor;
        particle.size = _scatter.Within(size);
        particle.lifetime = _scatter.Within(lifetime);
    }
}

void ParticleSystem::Draw(BatchList& list) const {
    if (!mesh || !material) return;

    for (const Particle& particle : _particles) {
        const float life = Progress(particle.age, particle.lifetime);
        // The product grows the particle early in its life and shrinks it late. With a lifetime of
        // 2 seconds it is full size from 0.24 to 0.9 seconds.
        const float scale = particle.size * Progress(life, kGrownAt) * (1 - glm::smoothstep(kShrinksFrom, 1.0F, life));
        const Mat4 placed = glm::translate(GetTransform().LocalToWorld(), particle.position);

        Instance instance;
        instance.color = particle.color;
        // Spin times age gives the whole turn so far, so no rotation needs to be stored.
        instance.Place(glm::scale(placed * glm::mat4_cast(Euler(particle.spin * particle.age)), Vec3(scale)));
        list.AddInstance(*mesh, *material, GetSortKey(), instance);
    }
}

}  // namespace hearthline
