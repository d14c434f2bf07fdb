#pragma once

#include "KXAreaSVG.h"

// An SVG area through which the page shows one of its templates: the
// template's own production (the page's content job) prints it, not the
// area itself. Kept as such in the project file.
class KXAreaSVGReference : public KXAreaSVG
{
    Q_OBJECT

public:
    explicit KXAreaSVGReference(QObject* parent = nullptr) : KXAreaSVG(parent) {}

    // The mark of such an area on its element in the project file.
    static QString fileMark() { return QStringLiteral("svgreference"); }

protected:
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
};
