#pragma once

// Kinds of content offered on the left dock's tabs, as single bits
// (2 cliparts, 16 masks and passe-partouts, 64 theme contents, 2048 design
// styles, 4096 book templates, ...); a value holds the enabled ones.
using KXJigType = int;
