#pragma once

// While one lives, the settings file is not written: values are set in the
// store at once, and the file is written once when the outermost batch
// ends, if anything asked for a write meanwhile. A first start sets dozens
// of defaults, each of which would otherwise write the whole file.
class KXSettingsBatch
{
public:
    KXSettingsBatch();
    ~KXSettingsBatch();
    KXSettingsBatch(const KXSettingsBatch&) = delete;
    KXSettingsBatch& operator=(const KXSettingsBatch&) = delete;
};
