#pragma once

// The program builds its main window once, at its start; tests build it
// again for each test that needs it fresh. A new build adds its own tool
// bars and docks to the one window: those of the builds before, which the
// program's objects no longer use, leave the window here, so that they do
// not line up beside the new ones and widen the window with every test.
// As at the program's start, its actions are registered before the build.
namespace KXTestMainWindow {
void build();
}
