#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QObject>
#include <QSize>

class KXFotoChangeDispatcher;

// Watches photos for new bitmaps: whoever made a new picture of a photo
// (the photo editor, the cache) calls announceNewBitmap, and every
// listener that watches the photo sends noticeNewAvailableBitmap. A photo
// added twice is watched until it was removed twice. GUI thread only.
class KXFotoChangeListener : public QObject
{
    Q_OBJECT

public:
    explicit KXFotoChangeListener(KXFotoChangeDispatcher* dispatcher = nullptr, QObject* parent = nullptr);
    ~KXFotoChangeListener() override;

    void addFoto(const KXFoto& foto);
    void removeFoto(const KXFoto& foto);
    bool watches(const KXFoto& foto) const { return myFotos.contains(foto.path()); }

    static void announceNewBitmap(const KXFoto& foto, const QSize& size);

signals:
    void noticeNewAvailableBitmap(const KXFoto& theFoto, const QSize& theSize);

private:
    KXFotoChangeDispatcher* myDispatcher;
    QHash<QString, int> myFotos;
};
