#pragma once

// How a project file is loaded: 1 an ordinary load; 2 a restored copy
// (crash recovery, backup copy): never recovered further, marked as changed.
// A ready-made project (3) opens as a new, unsaved project of its content.
enum KXModelLoadMode : int { KXModelLoadNormal = 1, KXModelLoadRestored = 2, KXModelLoadReadyMade = 3 };
