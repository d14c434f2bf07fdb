#pragma once

#include "KXEffectType.h"
#include "KXFotoEditPool.h"
#include "KXFotoEditorConfig.h"

#include <QHash>
#include <QList>
#include <QWidget>

class KXFotoEditorController;
class QLabel;
class QPushButton;

// The embedded photo editor: shows the current photo of its pool and
// edits it with a few tools (turning, cropping to a square). Every edit
// writes a new JPEG into the safe containers' persistent folder, records
// it as a child of the photo it was made from (with the effect), puts it
// in place of the pool item and announces it (fotoEdited). Its own undo
// and redo step back and forth through the photo's versions. The same
// widget serves as the large adventure view, which has a close button
// of its own (stopAdventureView).
class KXFotoEditorWidget : public QWidget
{
    Q_OBJECT

public:
    KXFotoEditorWidget(const QString& editorName, QWidget* parent = nullptr, bool adventure = false);
    QString editorName() const { return myName; }
    void setToolsVisible(bool visible);
    bool toolsVisible() const { return myToolsVisible; }
    bool isAdventureView() const { return myAdventure; }

    void setup();
    void configure(const KXFotoEditorConfig& config);
    void setEditPool(const KXFotoEditPool& pool);
    KXFotoEditorController* controller() const { return myController; }
    KXFoto currentFoto() const;

public slots:
    void undo();
    void redo();
    void quitEditor();
    void showNext();
    void showPrevious();
    void rotateLeft();
    void rotateRight();
    void cropToSquare();
    void togglePreBooked();
    void openAdventureView();

signals:
    void closeEditor(const KXFoto& theFoto);
    void fotoEdited(const KXFotoEditPoolItem& theFoto);
    void putIntoPreBooked(const KXFoto& theFoto, bool thePreBooked);
    void startAdventureView(const KXFotoEditPool& theFotos);
    void stopAdventureView();
    void startPreferences();
    void startHelp();
    void changeWindowTitle(QString title);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Writes the edited picture as a child of the current photo; false when it cannot.
    bool storeEdit(const QImage& image, const KXEffectType& effect);
    void showVersion(const KXFoto& foto);
    void refresh();

    QString myName;
    bool myAdventure;
    bool myToolsVisible = false;
    KXFotoEditorController* myController;
    QLabel* myTitle;
    QLabel* myPicture;
    QList<QPushButton*> myTools;
    QPushButton* myPreBooked;
    // Per source location: the versions before and after the current one.
    QHash<QString, QList<KXFoto>> myUndo;
    QHash<QString, QList<KXFoto>> myRedo;
};
