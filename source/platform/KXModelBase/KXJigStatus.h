#pragma once

// The status of a design element as the content panes set it; filters take
// an OR of them (3: normal and favourite).
enum KXJigStatus { KXJigStatusNormal = 1, KXJigStatusFavourite = 2, KXJigStatusRecycleBin = 4 };
