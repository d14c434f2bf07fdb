#pragma once

#include "KXAreaFileContext.h"

#include <QDeadlineTimer>
#include <QDomDocument>
#include <QPointer>

class KXModel;
class KXScene;

// Turns a product into the document of its project file, double page by
// double page: a book of many thousand photos takes the GUI thread a tenth
// of a second and more at once, so an autosave builds it in slices between
// the window's events.
class KXProjectDocumentBuilder
{
public:
    // Products of fewer areas take a few milliseconds: built at once.
    static constexpr int BUILT_IN_STEPS_FROM_AREAS = 2000;
    static int areasOf(const KXModel& model);

    // The document's root with the product's own attributes.
    KXProjectDocumentBuilder(const KXModel& model, const KXAreaFileContext& context);
    // Adds double pages, at least one, until the deadline; true once every
    // double page is in. False as well when the product is gone.
    bool buildUntil(const QDeadlineTimer& deadline);
    bool productGone() const { return myModel.isNull(); }
    QDomDocument document() const { return myDocument; }

private:
    void appendScene(const KXScene* scene);

    QPointer<const KXModel> myModel;
    KXAreaFileContext myContext;
    QDomDocument myDocument;
    QDomElement myRoot;
    int myNextScene = 0;
};
