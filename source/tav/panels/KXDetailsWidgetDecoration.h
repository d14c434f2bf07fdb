#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaDecoration.h"
#include "KXAreaDecorationPart.h"
#include "KXDetailsWidgetAbstract.h"

#include <QPointer>
#include <QTimer>

class KXAreaAbstract;
class KXAreaDecorationEditor;
class KXScene;

// Details page "Dekorieren": border, shadow, transparency and corners of
// the selected areas through the area decoration editor. A burst of
// selection and content changes refreshes the editor once, 50 ms after the
// first; every change of the user is one undo step for all areas.
class KXDetailsWidgetDecoration : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetDecoration(QWidget* parent);

    KXAreaAbstractList selectedAreas() const;
    KXModel* model() const;
    KXScene* visibleScene() const;
    KXAreaDecorationEditor* decorationEditor() const { return myEditor; }
    const QTimer& refreshTimer() const { return myRefreshTimer; }
    // The abilities any of the areas has, within the decoration's mask.
    int createCombinedAbilities(const KXAreaAbstractList& areas) const;

public slots:
    void editorSelectionChanged(const KXAreaAbstractList& theSelectedAreas);
    void reflectChangesInModel();
    void reflectChangesInModelNow();
    void updateDecorationsInCurrentSelection(const KXAreaDecoration& theDecoration,
                                             const KXAreaDecorationPart& theInterestingPart);
    void changeDecorationSomewhereElse(const KXAreaDecoration& theDecoration,
                                       const KXAreaDecorationPart& theInterestingPart);

private:
    void addConfigEditor();
    void addDecoEditor();
    // The remembered areas that still exist.
    KXAreaAbstractList livingAreas() const;
    void applyDecoration(const KXAreaAbstractList& areas, const KXAreaDecoration& decoration,
                         const KXAreaDecorationPart& part);

    // Held as guarded pointers: an area removed by undo or deletion is
    // never touched again, not even by the pending refresh.
    QList<QPointer<KXAreaAbstract>> myAreas;
    QTimer myRefreshTimer;
    KXAreaDecorationEditor* myEditor = nullptr;
};
