#pragma once

#include "KXFoto.h"

#include <QObject>

class KXModel;
class KXPage;

// The background of a page: a background template, or a photo placed
// on the page, on the right page or on the whole double page, with its
// alignment and its quarter turns. The setters apply at once; undoable
// changes go through the background macros, which record them.
class KXAreaBackground : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaBackground(KXPage* page);

    KXPage* page() const;
    KXModel* model() const;

    // Degrees, 0, 90, 180 or 270.
    int backgroundRotation() const { return myRotation; }
    void setBackgroundRotation(int degrees);
    // KXAreaBackgroundAlignment: 1 left, 2 centre, 3 right.
    int alignment() const { return myAlignment; }
    void setAlignment(int alignment);
    KXFoto foto() const { return myFoto; }
    // KXImageBackgroundPosition: 1 left page, 4 right page, 8 double page.
    int fotoPosition() const { return myFotoPosition; }
    void setFoto(const KXFoto& foto, int position);
    bool hasFoto() const { return myFoto.isValid(); }
    // The background template in use; empty for the page's default.
    QString templateId() const { return myTemplateId; }
    void setTemplateId(const QString& templateId);

signals:
    void backgroundChanged();

private:
    int myRotation = 0;
    int myAlignment = 2;
    KXFoto myFoto;
    int myFotoPosition = 0;
    QString myTemplateId;
};
