#pragma once

#include <QPointer>
#include <QString>

#include "KXAreaBackground.h"

// What a KXMacroChangeBackgroundProperties changes on one page background:
// its alignment, its rotation, or its template (empty for the page's
// default); values not given stay as they are.
class KXChangeBackgroundPropertiesInstruction
{
public:
    KXChangeBackgroundPropertiesInstruction() = default;
    // Alignment: KXAreaBackgroundAlignment 1 left, 2 centre, 3 right.
    static KXChangeBackgroundPropertiesInstruction alignment(KXAreaBackground* area, int alignment)
    {
        KXChangeBackgroundPropertiesInstruction result(area);
        result.myAlignment = alignment;
        return result;
    }
    // Rotation in degrees.
    static KXChangeBackgroundPropertiesInstruction rotation(KXAreaBackground* area, int degrees)
    {
        KXChangeBackgroundPropertiesInstruction result(area);
        result.myRotation = degrees;
        result.myHasRotation = true;
        return result;
    }
    static KXChangeBackgroundPropertiesInstruction templateId(KXAreaBackground* area, const QString& templateId)
    {
        KXChangeBackgroundPropertiesInstruction result(area);
        result.myTemplateId = templateId;
        result.myHasTemplate = true;
        return result;
    }

    KXAreaBackground* area() const { return myArea; }
    bool hasAlignment() const { return myAlignment > 0; }
    int alignmentValue() const { return myAlignment; }
    bool hasRotation() const { return myHasRotation; }
    int rotationValue() const { return myRotation; }
    bool hasTemplate() const { return myHasTemplate; }
    QString templateValue() const { return myTemplateId; }

private:
    explicit KXChangeBackgroundPropertiesInstruction(KXAreaBackground* area) : myArea(area) {}

    QPointer<KXAreaBackground> myArea;
    int myAlignment = 0;
    int myRotation = 0;
    bool myHasRotation = false;
    QString myTemplateId;
    bool myHasTemplate = false;
};
