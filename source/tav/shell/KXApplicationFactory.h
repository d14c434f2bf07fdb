#pragma once

// Builds the main window with its menus, docks and program modes.
class KXApplicationFactory
{
public:
    void createMainWindow();
};
