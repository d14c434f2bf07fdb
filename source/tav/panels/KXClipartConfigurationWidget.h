#pragma once

#include "KXAreaAbstractList.h"
#include "KXClipartConfiguration.h"
#include "KXSpotColor.h"

#include <QPointer>
#include <QWidget>

class KXAreaAbstract;
class KXAreaWithClipart;
class KXColorListModel;
class KXSpotColorActivationButton;
class KXTableView;
class QAction;
class QModelIndex;
class QToolBar;

// Edits the clipart configuration of the one selected area with a clipart
// (a clipart, a masked frame, a mask): replaced colours, spot colour and
// mirroring. It works on a copy and writes the copy back, as one undo
// step, whenever it differs from the area's. It also keeps the configured
// clipart as the user's own template.
class KXClipartConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXClipartConfigurationWidget(QWidget* parent);

    void showColorView(bool show);
    // Makes the area current and refills the panel; its changes are not followed.
    void setArea(KXAreaWithClipart* area);
    KXAreaWithClipart* area() const;
    KXClipartConfiguration clipartConfiguration() const { return myConfiguration; }
    KXColorListModel* colorListModel() const { return myModel; }
    KXTableView* colorView() const { return myColorView; }
    KXSpotColorActivationButton* spotColorButton() const { return mySpotColorButton; }

    bool spotColorSelected() const;
    KXSpotColor decorationPreferredSpotColor() const;
    bool areaSupportsSpotColor() const;
    bool sceneSupportsSpotColor() const;
    bool sceneIsSpotColorOnly() const;
    KXClipartConfiguration extractConfigurationFromArea() const;

public slots:
    void resetConfiguration();
    void updateContent(KXAreaAbstract* theArea);
    void updateColorReplacement(const QColor& source, const QColor& target);
    void editorSelectionChanged(const KXAreaAbstractList& theAreas);
    void updateSpotColor(bool on);
    QAction* createXMirrorAction(QObject* parent);
    QAction* createYMirrorAction(QObject* parent);
    QAction* createSaveAction(QObject* parent);
    void copyDataToArea();
    void colorClicked(const QModelIndex& index);
    void toggleXMirror();
    void toggleYMirror();
    void save();

protected:
    KXTableView* createColorView(QWidget* parent);
    KXSpotColorActivationButton* createSpotColorBox(QWidget* parent);
    QToolBar* createToolBox(QWidget* parent);
    void initColorListModel();
    void initSpotColorBox();
    void checkEnableColorTable();

private:
    void refill();
    QAction* createAction(QObject* parent, const QString& toolTip, const QString& icon, const QString& name,
                          void (KXClipartConfigurationWidget::*slot)());

    // Dropped when the area goes (undo of its creation, deletion).
    QPointer<KXAreaWithClipart> myArea;
    KXClipartConfiguration myConfiguration;
    KXColorListModel* myModel;
    KXTableView* myColorView = nullptr;
    KXSpotColorActivationButton* mySpotColorButton = nullptr;
    bool myShowColorView = true;
};
