#pragma once

#include "game/tutorial/TutBase.h"
#include "ui/layout/RectCopy.h"

#include <string>
#include <vector>

namespace hearthline {

class Label;

/// One motion of the hand, between two points of the world.
struct TutHandMove {
    Vec3 from;
    Vec3 to;
    float time = 1;
    float delayIn = 0.5F;
    float delayOut = 0.5F;
    bool loop = true;

    DESCRIBE_RECORD(TutHandMove, from, to, time, delayIn, delayOut, loop)
};

/// The hand that shows a step's gesture.
class TutHand : public TutBase {
public:
    std::vector<TutHandMove> moves;

    void OnTut(int step) override;

private:
    Routine Play(TutHandMove move);

    Subscription _disposable;

    DESCRIBE(TutHand, TutBase, moves)
};

/// A rectangle that takes another place at each step.
class TutMask : public TutBase {
public:
    Ref<RectTransform> rectTransform;
    std::vector<RectCopy> rectCopies;

    void OnTut(int step) override;

    DESCRIBE(TutMask, TutBase, rectTransform, rectCopies)
};

/// The caption of each step.
class TutText : public TutBase {
public:
    Ref<Label> text;
    std::vector<std::string> contents;

    void OnTut(int step) override;

    DESCRIBE(TutText, TutBase, text, contents)
};

}  // namespace hearthline
