#pragma once

// How a project file is loaded: 1 an ordinary load; 2 a restored copy
// (crash recovery, backup copy): never recovered further, marked as changed.
enum KXModelLoadMode : int { KXModelLoadNormal = 1, KXModelLoadRestored = 2 };
