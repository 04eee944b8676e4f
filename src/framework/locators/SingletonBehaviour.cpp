/*
 * Runs `Register()` from `Start()` unless `_init` shows that it has already run.
 */
#include "framework/locators/SingletonBehaviour.h"

namespace hearthline {

void SingletonBehaviour::Start() {
    if (_init) return;
    Register();
    _init = true;
}

}  // namespace hearthline
