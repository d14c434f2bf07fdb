#pragma once

// The number of an action of the registry; 0 stands for a separator in lists.
using KXActionType = int;

// The number of an action group of the registry.
using KXActionTypeGroup = int;
