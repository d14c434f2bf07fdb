#pragma once

#include "KXFotoContainerInterface.h"
#include "KXModel.h"

#include <QPointer>


// An open project: the product being edited and the photos it uses.
class KXProject : public KXFotoContainerInterface
{
public:
    explicit KXProject(KXModel* model) : myModel(model) {}
    KXModel* model() const { return myModel; }
    bool containsFoto(const KXFoto& foto) const override;
    int countFotoUsages(const KXFoto& foto, bool countAll) const override;

private:
    QPointer<KXModel> myModel;
};
