#include "KXBackgroundJobSavePhotoFunModel.h"

QRecursiveMutex KXBackgroundJobSavePhotoFunModel::myMutex;
