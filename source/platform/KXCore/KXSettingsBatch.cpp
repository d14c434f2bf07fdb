/*
 * Ties the batch count of KXSettings to a scope, early returns included.
 */
#include "KXSettingsBatch.h"

#include "KXSettings.h"

KXSettingsBatch::KXSettingsBatch() { KXSettings::beginBatch(); }
KXSettingsBatch::~KXSettingsBatch() { KXSettings::endBatch(); }
