#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// The bands of the drawing order, each by the order at which it starts.
ENUM(SortOrderEnum, UiBgM40 = -40, World2DBgM20 = -20, World2DDice0 = 0, World2DHole20 = 20, World2DSpecialDice40 = 40,
     World2DDumpingDice100 = 100, World2DDraggingDice120 = 120, World2DPopup140 = 140, World2DPopupOverItem160 = 160,
     UiPopup180 = 180);

}  // namespace hearthline
