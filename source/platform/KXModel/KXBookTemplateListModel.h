#pragma once

#include "KXDesignStyle.h"

class QMimeData;

// The book templates of the book-template panes. A drag of one double page
// of a book template carries the template's design element id and the
// double page's index, optionally followed by "/" and the index of the
// alternative.
class KXBookTemplateListModel
{
public:
    static bool containsBookTemplate(const QMimeData* mimeData);
    // False when the drag holds no book template; the indexes then keep
    // their values.
    static bool readMimeData(const QMimeData* mimeData, KXDesignStyle& bookTemplate, int& doublePageIndex,
                             int& alternativeIndex);
    static void writeMimeData(const KXDesignStyle& bookTemplate, int doublePageIndex, int alternativeIndex,
                              QMimeData* mimeData);
};
