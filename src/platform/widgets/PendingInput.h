#pragma once

namespace zepra::widgets {

// A window that prepares something on the GUI thread (a report's statements
// and layout) does not turn the event loop meanwhile: the keys and clicks the
// user gives wait in the queue, and would act on whatever opens next. Keys
// and shortcuts go to the window that has the focus when they are read, so
// Alt+I typed during a run would print from the preview opened after it.
// (A click lands on the busy window itself, whose re-entrance guard refuses
// it, or on a window the new modal one blocks.)
//
// Call this once the work is done and before the next window opens: the
// queue has its turn, and the user input in it is dropped.
void discardPendingInput();

} // namespace zepra::widgets
