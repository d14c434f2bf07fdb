#pragma once

#include "KXArticle.h"

#include <QStringList>

// What an unattended book proposal is built from: the photo folders and
// the photo book article (the bundled catalogue's first photo book).
class KXAutoBookProposalConfig
{
public:
    QStringList fotoSourcePaths() const { return myPaths; }
    void setFotoSourcePaths(const QStringList& paths) { myPaths = paths; }
    KXArticle article() const;

private:
    QStringList myPaths;
};
