/*
 * Walks the list that the constructors build, so the newest state resets first.
 */
#include "platform/core/Static.h"

namespace hearthline {

void StaticLink::ResetAll() {
    for (StaticLink* link = _first; link; link = link->_next) link->_reset(*link);
}

}  // namespace hearthline
