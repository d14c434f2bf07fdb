#pragma once

// The left-dock tab id that more than one source file of KXAutoBookController
// tests, defined once; the other tabs are its navigation's alone. A named
// namespace: in a unity build the sources share one unit, where another
// file's anonymous FOTOS_TAB would clash with this one.
namespace KXAutoBookControllerTabs {
// On the photos tab the user is still choosing: nothing is built there.
inline constexpr int FOTOS_TAB = 6;
} // namespace KXAutoBookControllerTabs
