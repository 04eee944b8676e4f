/*
 * Applies a step's entry from each element's list; the hand plays its entry as a routine over many
 * frames.
 */
#include "game/tutorial/TutElements.h"

#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"

namespace hearthline {

void TutHand::OnTut(int step) {
    // Ends the former step's motion, so that two routines do not move the hand at once.
    _disposable.Dispose();
    _disposable = StartRoutine(Play(At(moves, step)));
}

// The move is a copy, as the routine outlives the call.
Routine TutHand::Play(TutHandMove move) {
    do {
        GetTransform().SetPosition(move.from);
        co_await Seconds(move.delayIn);

        for (float t = 0; t < move.time;) {
            t += Time::Delta();
            GetTransform().SetPosition(Lerp(move.from, move.to, t / move.time));
            co_await NextFrame();
        }
        co_await Seconds(move.delayOut);
    } while (move.loop);

    // Reached only by a move that does not loop.
    Object().SetActive(false);
}

void TutMask::OnTut(int step) {
    At(rectCopies, step).Apply(*rectTransform);
}

void TutText::OnTut(int step) {
    text->text = At(contents, step);
}

}  // namespace hearthline
