#pragma once

#include "platform/scene/Component.h"
#include "services/promotion/CrossAppData.h"

namespace hearthline {

class LocalCrossAppItemView;
class Texture;

/// A place in the strip for a title that the server names.
class RemoteCrossAppItemView : public Component {
public:
    Ref<LocalCrossAppItemView> localApp;

    void SetData(const RemoteCrossAppDataItem& data, Asset<Texture> texture);
    /// Shows it exactly when it has been filled.
    void SetActive() { Object().SetActive(_active); }

private:
    bool _active = false;

    DESCRIBE(RemoteCrossAppItemView, Component, localApp)
};

}  // namespace hearthline
