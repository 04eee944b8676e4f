#pragma once

#include "framework/views/BaseView.h"

namespace hearthline {

/// Something that a scene can prepare and then start.
class BaseActionScript : public BaseView {
public:
    virtual void StartAction() = 0;
    /// Puts it into its state before the start.
    virtual void Prepare() = 0;

    DESCRIBE(BaseActionScript, BaseView)
    METHODS(StartAction, Prepare)
};

namespace BaseActionScriptListExtensions {

template <class T>
void Prepare(const std::vector<Ref<T>>& scripts) {
    for (const Ref<BaseActionScript> script : scripts) script->Prepare();
}

template <class T>
void StartAction(const std::vector<Ref<T>>& scripts) {
    for (const Ref<BaseActionScript> script : scripts) script->StartAction();
}

}  // namespace BaseActionScriptListExtensions

}  // namespace hearthline
