/*
 * Declares the panel that shows and collects area decorations. The host pushes the selection in
 * with setDecorations and enableTabsByAbilities and listens to decorationChanged and
 * changeInOtherTargets; both carry the full decoration plus the part that matters, so the receiver
 * should take over that part alone. Slots taking an int expect the numeric value of a
 * KXAreaDecorationPart.
 */
#pragma once

#include "KXAreaDecoration.h"
#include "KXAreaDecorationPart.h"

#include <QMap>
#include <QSignalMapper>
#include <QWidget>

class KXBorderConfigurationWidget;
class KXCornersConfigurationEditorWidget;
class KXDecorationConfigurationWidget;
class KXDisclosureGroup;
class KXScene;
class KXShadowConfigurationWidget;
class KXTransparencyConfigurationWidget;

// Edits the decoration of the selected areas, one disclosure group per
// part: border, shadow, transparency, corners. It changes nothing itself:
// it tells its host which part the user changed, with the decoration as
// the widgets show it, and the host applies it as one undo step.
class KXAreaDecorationEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXAreaDecorationEditor(QWidget* parent);

    // Takes one entry per selected area and does not emit decorationChanged.
    void setDecorations(const QList<KXAreaDecoration>& decorations);
    // Abilities as the areas report them (KXAreaDecorationPart::Ability).
    void enableTabsByAbilities(int abilities);
    KXAreaDecoration currentDecoration() const;
    KXBorderConfig currentBorderConfig() const;
    KXShadowConfig currentShadowConfig() const;
    KXCornersConfiguration currentCornersConfiguration() const;
    double currentAlpha() const;
    void configureSpotColor(KXScene* scene);
    void updateLock();

    KXBorderConfigurationWidget* borderWidget() const { return borderEditor; }
    KXShadowConfigurationWidget* shadowWidget() const { return shadowEditor; }
    KXTransparencyConfigurationWidget* transparencyWidget() const { return transparencyEditor; }
    KXCornersConfigurationEditorWidget* cornersWidget() const { return cornersEditor; }
    // Gives nullptr for a part that has no widget registered under it.
    KXDecorationConfigurationWidget* editor(const KXAreaDecorationPart& part) const { return editors.value(part); }

public slots:
    void sceneChanged(KXScene* theCurrentScene);
    void spotColorChangedByUser();
    void userChangedTheDecoration(int whichPart);
    void forwardApplyToOthers(const KXAreaDecorationPart& part);
    void forwardSavePreferences(const KXAreaDecorationPart& part);
    void forwardLoadPreferences(const KXAreaDecorationPart& part);
    void forwardPreferencesToFactoryDefaults(const KXAreaDecorationPart& part);
    void userWantsToHitOtherTargets(int whichPart);
    void userWantsToRestoreFactoryDefaults(int whichPart);

signals:
    // The part may combine several flags, for example when defaults for more than one part are
    // loaded together.
    void decorationChanged(const KXAreaDecoration& theDecoration, const KXAreaDecorationPart& theInterestingPart);
    void changeInOtherTargets(const KXAreaDecoration& theDecoration, const KXAreaDecorationPart& theInterestingPart);
    void spotColorTriggered();

private:
    void addEditor(const KXAreaDecorationPart& part, bool isLast);
    KXDecorationConfigurationWidget* createEditor(KXDisclosureGroup* group, const KXAreaDecorationPart& part);
    void setupSignalForwarding(KXDecorationConfigurationWidget* widget);

    // The typed pointers and the map refer to the same widgets. They own nothing: the widgets
    // belong to Qt's parent-child tree under this editor.
    KXCornersConfigurationEditorWidget* cornersEditor = nullptr;
    KXTransparencyConfigurationWidget* transparencyEditor = nullptr;
    KXShadowConfigurationWidget* shadowEditor = nullptr;
    KXBorderConfigurationWidget* borderEditor = nullptr;
    // Turns the change signal of a widget into its part number. As a value member it is destroyed
    // before the QWidget base deletes the child widgets, and its connections go with it.
    QSignalMapper signalMapper;
    // Filled once by addEditor during construction; enableTabsByAbilities walks through it.
    QMap<KXAreaDecorationPart, KXDecorationConfigurationWidget*> editors;
};
