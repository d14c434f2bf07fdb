#pragma once

// Orders of photo lists: 0 none, 1 by file name, 2 and 4 by the time the
// photo was taken, 3 by rating.
enum KXFotoSortOption {
    KXFotoSortNone = 0,
    KXFotoSortName = 1,
    KXFotoSortDate = 2,
    KXFotoSortRating = 3,
    KXFotoSortDateTaken = 4,
};
