#pragma once
// A request to stop the program, as a signal or the window's close makes it. Long work that
// runs inside one frame (loading a scene) looks at it between its steps, so a stop is honoured
// even while the frame loop cannot see it.

namespace engine {

void RequestStop();  // safe to call from a signal handler
bool StopRequested();
void ClearStopRequest();  // for tests

}  // namespace engine
