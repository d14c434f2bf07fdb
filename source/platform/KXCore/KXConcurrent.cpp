#include "KXConcurrent.h"

#include <QThread>
#include <algorithm>

const int KXConcurrent::maxRunningThreads = 3 * std::max(1, QThread::idealThreadCount());
