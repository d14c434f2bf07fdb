#pragma once

#include "KXPhotoFunController.h"

// Ids and accessors that several of the editor's controllers and panes use.
// A source takes what it needs into its own file-local names with a
// using-declaration, which may stand in several sources compiled together.
namespace KXEditorCommon {
// The page type of a cover.
inline constexpr int COVER_PAGE = 32;
// The area filter's content status: areas that hold content.
inline constexpr int WITH_CONTENT = 2;
// What a new area's decoration follows (the settings' auto decoration):
// the user's default decoration, or the page's other areas.
inline constexpr int DEFAULT_DECORATION = 2;
inline constexpr int ADAPTED_DECORATION = 4;

inline KXPhotoFunController* editor()
{
    return KXPhotoFunController::instance();
}

// The editor's double page, asked only when the editor is there: a pane
// does not build it.
inline KXScene* currentScene()
{
    return KXPhotoFunController::exists() ? KXPhotoFunController::instance()->currentScene() : nullptr;
}
}
