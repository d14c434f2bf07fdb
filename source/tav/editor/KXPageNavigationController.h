#pragma once

#include <QObject>

class KXScene;

// Which double page of the product the editor shows.
class KXPageNavigationController : public QObject
{
    Q_OBJECT

public:
    explicit KXPageNavigationController(QObject* parent = nullptr);
    KXScene* currentScene() const;
    int currentIndex() const { return myIndex; }
    // The double page the editor opens with: the first inner double page of
    // a product with a cover, else the first.
    void gotoEditorStartScene();

signals:
    void currentSceneChanged(KXScene* scene);

private:
    int myIndex = 0;
};
