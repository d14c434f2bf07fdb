#pragma once

#include "KXFotoEditPool.h"
#include "KXFotoEditorConfig.h"

#include <QObject>

// The photo editor's state without its widgets: the configuration and the
// pool of photos with the current one.
class KXFotoEditorController : public QObject
{
    Q_OBJECT

public:
    explicit KXFotoEditorController(QObject* parent = nullptr) : QObject(parent) {}

    KXFotoEditorConfig fotoEditorConfig() const { return myConfig; }
    void setFotoEditorConfig(const KXFotoEditorConfig& config) { myConfig = config; }
    KXFotoEditPool pool() const { return myPool; }
    void setPool(const KXFotoEditPool& pool);
    int currentIndex() const { return myCurrent; }
    void setCurrentIndex(int index);
    KXFotoEditPoolItem currentItem() const { return myPool.items().value(myCurrent); }
    // Puts an edited photo in place of the item's photo.
    void replaceCurrentFoto(const KXFoto& foto);

public slots:
    void removeFoto(const KXFoto& foto);

signals:
    void fotoRemoved(const KXFoto& theFoto);
    void closeEditor(const KXFoto& theFoto);
    void markPreBooked(const KXFoto& theFoto, bool thePreBooked);
    void poolChanged();

private:
    KXFotoEditorConfig myConfig;
    KXFotoEditPool myPool;
    int myCurrent = 0;
};
