#include "KXUndoCommandAreaSettings.h"
