#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// What the store sells.
ENUM(StoreProductKey, Undefined, Gem1, Gem2, Gem3, Gem4, Gem5, Gem6, Gold1 = 21, Gold2, Gold3, Gold4, Gold5,
     Pack1DailyGem = 61, Pack2Starter, Pack3Supply, Pack4, Pack5, Pack6, Pack7, Pack8, Pack9, Pack10, PackOrigin1,
     PackOrigin2, PackOrigin3, PackOrigin4, PackOrigin5, PackOrigin6, PackOrigin7, PackOrigin8, PackOrigin9,
     PackOrigin10, Deal1 = 91, Deal2, Gem1Sale = 101, Gem2Sale, Gem3Sale, Gem4Sale, Gem5Sale, Gem6Sale,
     MultiPieceSupport1 = 121, MultiPieceSupport2, MultiPieceSupportBox, MultiPiecePlane1, MultiPiecePlane2,
     MultiPiecePlaneBox);

}  // namespace hearthline
