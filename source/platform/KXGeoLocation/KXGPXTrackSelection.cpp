#include "KXGPXTrackSelection.h"
