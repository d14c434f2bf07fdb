#include "KXLocrMapConfig.h"
