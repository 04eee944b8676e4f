/*
 * Registers the drawing types of the scene: cameras, light, material, mesh and sprite renderers,
 * trails, particles and colliders. AddAllClasses calls it before the other lists. Mesh.h and
 * Texture.h are included as well, yet neither Mesh nor Texture is an entry in the list.
 */
#include "app/classes/Classes.h"
#include "platform/canvas/graphics/Sprite.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFraming.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "platform/render/drawables/TrailRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/picking/Colliders.h"

namespace hearthline {

void AddRenderClasses() {
    AddClasses<Camera, CameraFraming, Light, Material, MeshFilter, MeshRenderer, FigureAnimator, SpriteRenderer,
               TrailRenderer, ParticleSystem, BoxCollider, PlaneCollider, Collider2D>();
}

}  // namespace hearthline
