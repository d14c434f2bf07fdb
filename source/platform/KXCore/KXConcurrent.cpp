/*
 * Triples the processor count that KXProcessors reports: 4 usable ones give 12.
 */
#include "KXConcurrent.h"

#include "KXProcessors.h"

#include <algorithm>

const int KXConcurrent::maxRunningThreads = 3 * KXProcessors::usable();
