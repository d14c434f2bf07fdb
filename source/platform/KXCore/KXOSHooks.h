#pragma once

// Platform start-up hooks, called before and after the application object
// is created.
void initOSPreUI();
void initOSHandlers();
