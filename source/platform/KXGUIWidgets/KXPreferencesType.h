#pragma once

// The page type of the preferences dialog: 0 no particular page, 1 general,
// 4 photo sources, 8 editor, 16 photos, 64 system, 128 network, 256 privacy
// statement, 512 terms and conditions, 1024 imprint.
using KXPreferencesType = int;
