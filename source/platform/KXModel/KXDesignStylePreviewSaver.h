#pragma once

#include "KXDesignStyleList.h"

#include <QSize>
#include <QStringList>

// Saves the design examples of design styles as PNG files, for the
// catalogue's makers: "<id>-<n>.png" per example double page in the
// folder (the program's temporary "stylepreviews" folder when none is
// given). Answers the files written.
class KXDesignStylePreviewSaver
{
public:
    explicit KXDesignStylePreviewSaver(const QString& folder = QString(), const QSize& size = QSize(600, 300));
    QString folder() const { return myFolder; }
    QStringList save(const KXDesignStyleList& styles) const;

private:
    QString myFolder;
    QSize mySize;
};
