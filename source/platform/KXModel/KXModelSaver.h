#pragma once

#include "KXAreaFileContext.h"

#include <QDomDocument>
#include <QString>

#include <functional>
#include <memory>

class KXModel;

// Writes a product as a project file. The format is XML:
//   <product version="1" articleid=".." title=".." projectid=".." [externalprojectid=".."]
//            [bundledprojectid=".."]
//            [bundledbookpages=".." bookcoverimage=".."] (slipcases) spotcolor=".."
//            spotcolortexts="0|1" variant="k=v;.." designelement=".." designcolor="..">
//     <addon articleid=".." variants=".."/>  (KXModelAddOnList)
//     <scene><page type=".."><area type=".." x=".." y=".." width=".."
//       height=".." angle="..">content</area></page></scene>
//   A production copy names in each area the files prepared for it:
//     <production image=".." mask=".."/>
//   </product>
// The file is written atomically: a failed save leaves the old file. A
// saved file is announced like a loaded one (recent projects).
// Inside a bundle folder ("<name>.xvbk/data.vbk") the photos the bundle
// holds are written relative to it, so the bundle can move as a whole.
class KXModelSaver
{
public:
    // The format version written into the root ("version"); a file of a
    // higher one comes from a newer program.
    static constexpr int FILE_VERSION = 2;
    // The time of one step of a document built in steps.
    static constexpr int STEP_MS = 20;

    // A save in two steps: prepare() reads the product and must run in its
    // (the GUI) thread; write() turns the document into the file and may
    // run on any thread, the document then being its alone. The tracks'
    // points are made into text by write(), beside the window.
    struct Prepared
    {
        QDomDocument document;
        std::shared_ptr<KXDeferredTrackTexts> deferredTracks;
        QString path;
        // A production copy: not announced as a project of the user's.
        bool production = false;
    };
    // With betweenSteps, the document is built in steps of a few
    // milliseconds and betweenSteps is called after each (a window that
    // keeps answering); a product gone meanwhile leaves the document null.
    static Prepared prepare(const KXModel& model, const QString& path, const KXAreaFileContext* production = nullptr,
                            const std::function<void()>& betweenSteps = nullptr);
    static bool write(const Prepared& file, QString* error = nullptr);

    // With bundleFolder, photo paths below it are written relative to it.
    static QDomDocument toDocument(const KXModel& model, const QString& bundleFolder = QString());
    // With the context's photo folders and the files production prepared;
    // with its deferred tracks, the document is whole only once they are
    // filled (KXDeferredTrackTexts::fill).
    static QDomDocument toDocument(const KXModel& model, const KXAreaFileContext& context);
    // A production copy names the prepared files of the context's maps and
    // is not announced as a project of the user's. Waits for the writes of
    // KXProjectFileWriter first, so an older state never lands after it.
    static bool save(const KXModel& model, const QString& path, QString* error = nullptr,
                     const KXAreaFileContext* production = nullptr);
};
