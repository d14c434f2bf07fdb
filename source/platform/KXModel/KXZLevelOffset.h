#pragma once

// The offset of one production entry above its area's z level (0 the
// shadow, 1 the image, 4 the border).
using KXZLevelOffset = int;
