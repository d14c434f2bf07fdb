/*
 * Copies the current search root into a second settings entry.
 */
#include "KXFotoSourceControllerFaces.h"

void KXFotoSourceControllerFaces::retainFaceRecognitionSearchRootFolder()
{
    writeEntry(QStringLiteral("retainedSearchRootFolder"), searchRootFolder(), true);
}
