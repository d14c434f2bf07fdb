#pragma once

#include "Heartbeat.h"

#include <QString>

#include <functional>

// One opening of a project file through the program's own path (the
// application controller, as the menu's "open" does it) in the whole main
// window, with the heartbeat running from before the call until the first
// double page is drawn with its photos and the photos are probed.
class OpeningRun
{
public:
    struct Figures
    {
        bool opened = false;
        // Reading the file's bytes and parsing them with QDomDocument alone.
        double parseFloorMs = 0;
        // The call that opens the project, until the editor shows it.
        double openMs = 0;
        double longestBlockMs = 0;
        // From the call until the canvas drew its double page without a
        // placeholder.
        double firstDoublePageMs = 0;
        // Decoding that double page's photos at the size drawn, one after
        // another on this thread.
        double decodeFloorMs = 0;
        // The process's resident peak from the call until the end.
        double peakMB = 0;
    };

    struct DropFigures
    {
        bool dropped = false;
        // The drop's call: photo checks, the dialog (answered at once), the
        // one macro that spreads the photos over the inner pages.
        double dropMs = 0;
        // From the call until the double page shown is drawn with its
        // photos again.
        double longestBlockMs = 0;
    };

    struct EditFigures
    {
        bool edited = false;
        // Longest blocks: a photo of the double page shown moved, as the
        // canvas's handles move it, until the canvas drew it again; the
        // autosave of the changed book until its copy is written; the
        // save (the move undone) until the file is written.
        double moveBlockMs = 0;
        double autosaveBlockMs = 0;
        double saveBlockMs = 0;
    };

    // Shows the main window of the program (offscreen or on a display).
    OpeningRun();
    // Opens the file with empty caches: the photo previews of the desktop
    // in a new folder below cacheRoot, no pictures in memory, no photo
    // probed or measured before.
    Figures open(const QString& projectFile, const QString& cacheRoot);
    // Drops the photos on the first page of the product opened last and
    // spreads them over its inner pages, as a user drops many photos from
    // a file manager; the product then counts as unchanged.
    DropFigures drop(const QStringList& photos);
    // Moves a photo of the product opened last, has it autosaved, undoes
    // the move and saves it: the file stays as it was.
    EditFigures edit();

private:
    // The longest block from the step until done() says its work is over.
    double longestBlock(const std::function<void()>& step, const std::function<bool()>& done);

    Heartbeat myHeartbeat;
    int myOpenings = 0;
};
