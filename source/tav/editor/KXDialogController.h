#pragma once

#include <QObject>
#include <QStringList>

// Starts the editor's dialogs.
class KXDialogController : public QObject
{
    Q_OBJECT

public:
    explicit KXDialogController(QObject* parent = nullptr) : QObject(parent) {}
    // Offers the ready-made project files of the given products.
    void startVBKAssistant(const QStringList& productIds);

signals:
    void vbkAssistantRequested(const QStringList& productIds);
};
