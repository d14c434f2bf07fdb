#pragma once

// What a shadow is cast by: the area's outline (0) or, for texts, what the
// area draws (1). The shadow builder takes it as it is.
enum ShadowResultType : int { ShadowOfArea = 0, ShadowOfContent = 1 };
