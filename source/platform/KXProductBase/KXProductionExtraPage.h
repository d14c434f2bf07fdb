#pragma once

#include <QString>

// A page that the lab prints from a PDF of its own: the pattern of the
// file's name (placeholders in braces, filled by production), the kind of
// part it is declared as and the layer it lies on.
class KXProductionExtraPage
{
public:
    KXProductionExtraPage() = default;
    KXProductionExtraPage(const QString& filename, const QString& templateType, int targetLayer)
        : myFilename(filename), myTemplateType(templateType), myTargetLayer(targetLayer)
    {
    }

    QString filename() const { return myFilename; }
    QString templateType() const { return myTemplateType; }
    int targetLayer() const { return myTargetLayer; }

private:
    QString myFilename;
    QString myTemplateType;
    int myTargetLayer = 0;
};
