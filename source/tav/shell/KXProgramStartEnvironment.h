#pragma once

// The web engine's Chromium flags of this program, set before anything else
// starts; a value from the environment is replaced.
void setWebEngineFlags();
