#pragma once

#include "KXFoto.h"
#include "KXFotoEditPool.h"

#include <QWidget>

// The photo browser of the left dock.
class KXFotoExplorerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXFotoExplorerWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    KXFotoList fotos() const { return myFotos; }
    void setFotos(const KXFotoList& fotos);
    void refreshFotoSourceControllers() {}
    void setLastLocationToPicturesHome() {}
    void selectExplorerHomeNode() {}
    void gotoHome(bool) {}
    // While an assistant runs the browser offers only what the assistant takes.
    void setAssistantRunning(bool running) { myAssistantRunning = running; }
    bool isAssistantRunning() const { return myAssistantRunning; }

signals:
    void launchFotoEditor(const KXFotoEditPool& pool);
    void addAllClicked(const KXFotoList& fotos);
    void fotosChanged();
    void fotoSelectionChanged(const KXFotoList& theImageList);

private:
    KXFotoList myFotos;
    bool myAssistantRunning = false;
};
