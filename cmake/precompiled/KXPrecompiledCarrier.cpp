// The carrier of the precompiled headers that the project's targets reuse
// (cmake/KXBuildSpeed.cmake); it has nothing of its own to compile.
