#include "KXModel.h"

#include "KXScene.h"

void KXModel::setTitle(const QString& title)
{
    if (title == myTitle)
        return;
    myTitle = title;
    emit windowTitleChanged(title);
}

KXScene* KXModel::addScene()
{
    auto* scene = new KXScene(this);
    myScenes.append(scene);
    return scene;
}
