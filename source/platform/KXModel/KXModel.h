#pragma once

#include <QList>
#include <QObject>

class KXScene;

// A designed product: its article, title and double pages. It owns its
// double pages. KXModelSaver and KXModelLoadController write and read it.
class KXModel : public QObject
{
    Q_OBJECT

public:
    explicit KXModel(QObject* parent = nullptr) : QObject(parent) {}

    int articleId() const { return myArticleId; }
    void setArticleId(int articleId) { myArticleId = articleId; }
    QString title() const { return myTitle; }
    void setTitle(const QString& title);
    QString projectId() const { return myProjectId; }
    void setProjectId(const QString& projectId) { myProjectId = projectId; }
    QList<KXScene*> scenes() const { return myScenes; }
    KXScene* addScene();
    bool isModified() const { return myModified; }
    void setModified(bool modified) { myModified = modified; }

signals:
    void windowTitleChanged(const QString& title);

private:
    int myArticleId = 0;
    QString myTitle;
    QString myProjectId;
    QList<KXScene*> myScenes;
    bool myModified = false;
};
