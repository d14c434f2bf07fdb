#include "KXFotoExplorerWidget.h"

void KXFotoExplorerWidget::setFotos(const KXFotoList& fotos)
{
    myFotos = fotos;
    emit fotosChanged();
}
