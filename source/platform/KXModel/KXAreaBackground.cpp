#include "KXAreaBackground.h"

#include "KXPage.h"

KXAreaBackground::KXAreaBackground(KXPage* page) : QObject(page) {}

KXPage* KXAreaBackground::page() const
{
    return qobject_cast<KXPage*>(parent());
}

KXModel* KXAreaBackground::model() const
{
    return page() ? page()->model() : nullptr;
}

void KXAreaBackground::setBackgroundRotation(int degrees)
{
    // Kept within one full turn, so that turns that add up to a full
    // circle give back the rotation the background had.
    const int normalised = ((degrees % 360) + 360) % 360;
    if (normalised == myRotation)
        return;
    myRotation = normalised;
    emit backgroundChanged();
}

void KXAreaBackground::setAlignment(int alignment)
{
    if (alignment == myAlignment)
        return;
    myAlignment = alignment;
    emit backgroundChanged();
}

void KXAreaBackground::setFoto(const KXFoto& foto, int position)
{
    if (foto == myFoto && position == myFotoPosition)
        return;
    myFoto = foto;
    myFotoPosition = foto.isValid() ? position : 0;
    emit backgroundChanged();
}

void KXAreaBackground::setTemplateId(const QString& templateId)
{
    if (templateId == myTemplateId)
        return;
    myTemplateId = templateId;
    emit backgroundChanged();
}
