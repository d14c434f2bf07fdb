#pragma once

// The assistant's information panel over the left dock's tabs; the tab
// widget keeps its height and top margin free while the assistant runs.
class KXAutoBookNeutralWidget
{
public:
    static int infoWidgetHeight() { return 96; }
    static int topMargin() { return 40; }
};
