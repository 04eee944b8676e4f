#pragma once

namespace hearthline {

/// Lists every class that a scene, an asset or a binding can name. Call it before a runtime starts.
void AddAllClasses();

// One list for each area, since each is slow to compile.
void AddRenderClasses();
void AddCanvasClasses();
void AddFrameworkClasses();
void AddAnimationClasses();
void AddDataClasses();
void AddGameClasses();
void AddToolkitClasses();
void AddScreenClasses();
void AddBindingClasses();
void AddWidgetClasses();
void AddDialogClasses();
void AddRewardClasses();
void AddServiceClasses();

}  // namespace hearthline
