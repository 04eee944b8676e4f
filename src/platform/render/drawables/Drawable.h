#pragma once

#include "platform/render/Material.h"
#include "platform/render/ProgramForecast.h"
#include "platform/scene/Component.h"

namespace hearthline {

class BatchList;
struct SortKey;

/// Something in the world that is drawn while it is enabled. It costs nothing until a frame is drawn.
class Drawable : public Component {
public:
    /// Shared with others; to change a value for this one alone, set it in `overrides`.
    Asset<Material> material;
    /// The values that hold in place of the material's.
    MaterialProperties overrides;
    /// "Background" and "Foreground" are drawn before and after all other layers.
    std::string sortingLayer = "Default";
    /// Within a layer, see-through things with a higher order cover those with a lower.
    int sortingOrder = 0;

    static const std::vector<Drawable*>& Visible();

    virtual void Draw(BatchList& list) const = 0;
    /// Adds the programs that drawing it takes, in whatever state it is in now or may come to; by default those of a
    /// mesh in its material.
    virtual void ForeseePrograms(std::vector<ProgramKey>& keys) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    SortKey GetSortKey() const;
    Color ShownColor(const Material& shown) const;

private:
    /// Its place in `Visible()`.
    std::size_t _slot = 0;

    DESCRIBE(Drawable, Component, material, overrides, sortingLayer, sortingOrder)
};

}  // namespace hearthline
