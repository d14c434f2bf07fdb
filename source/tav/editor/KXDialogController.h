#pragma once

#include "KXDesignElementID.h"
#include "KXSpotColor.h"

#include <QObject>
#include <QStringList>

class KXAreaAbstract;

// Starts the editor's dialogs.
class KXDialogController : public QObject
{
    Q_OBJECT

public:
    explicit KXDialogController(QObject* parent = nullptr) : QObject(parent)
    {
        setObjectName(QStringLiteral("dialogController"));
    }
    // Offers the ready-made project files of the given products.
    void startVBKAssistant(const QStringList& productIds);
    // Starts the book assistant, with a design style when one is given.
    void startAssistant(const KXDesignElementID& designStyle);
    // Opens the design selection of a new photo book.
    void startStartDesignSelectionDialog(const KXSpotColor& spotColor);
    // Opens the editing of the area's content (a photo's cut, a video's frame).
    void editContent(KXAreaAbstract* area);

signals:
    void vbkAssistantRequested(const QStringList& productIds);
    void assistantRequested(const KXDesignElementID& designStyle);
    void designSelectionRequested(const KXSpotColor& spotColor);
    void contentEditRequested(KXAreaAbstract* theArea);
};
