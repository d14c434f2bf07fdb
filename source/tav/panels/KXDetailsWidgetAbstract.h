#pragma once

#include "KXActionType.h"
#include "KXDisclosureType.h"

#include <QList>
#include <QPair>
#include <QScrollArea>
#include <memory>

class KXActionRegistry;
class KXDisclosureGroup;
class KXModel;
class KXScene;
class KXSpotColorActivationButton;
class QGridLayout;
class QPushButton;
class QSpacerItem;
class QToolBar;
class QVBoxLayout;
class QWidgetAction;

// Base of the pages of the details dock: a scroll area holding a column of
// sections, built by the subclass's constructor in the order shown. A
// section is a plain item or a collapsible group; most hold rows of the
// registry's actions.
class KXDetailsWidgetAbstract : public QScrollArea
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetAbstract(QWidget* parent);
    ~KXDetailsWidgetAbstract() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    using QScrollArea::addAction;

    QWidget* containerWidget() const;
    QVBoxLayout* layout() const;
    KXModel* currentModel() const;
    KXActionRegistry* actionRegistry() const;
    QAction* action(KXActionType type) const;
    QWidgetAction* widgetAction(KXActionType type);
    KXSpotColorActivationButton* spotColorActivationButton() const;

    // Content layouts indented under the group header.
    static QVBoxLayout* createVBoxLayout(QWidget* parent);
    static QGridLayout* createGridLayout(QWidget* parent);

    QPair<KXDisclosureGroup*, QWidget*> createDisclosureGroup(const KXDisclosureType& type, bool flag);
    QWidget* createItem(const KXDisclosureType& type, bool flag);
    QWidget* createItem();
    QToolBar* createToolBox(QWidget* parent, const QList<KXActionType>& types);
    QGridLayout* fillActionBox(const QList<QList<KXActionType>>& rows, QWidget* parent);
    QWidget* createDisclosureToolBox(const KXDisclosureType& type, const QList<QList<KXActionType>>& rows,
                                     bool flag);
    QPair<KXDisclosureGroup*, QWidget*> createDisclosureToolBoxFull(const KXDisclosureType& type,
                                                                   const QList<QList<KXActionType>>& rows, bool flag);
    QWidget* addToolbox(const KXDisclosureType& type, const QList<KXActionType>& types);
    QWidget* addToolbox(const KXDisclosureType& type, const QList<KXActionType>& types, QWidget* extra);
    QWidget* addToolboxes(const KXDisclosureType& type, const QList<QList<KXActionType>>& rows);
    QWidget* addFindTemplate();
    void addStretch();
    void addSpacerItem(QSpacerItem* item);

    QPushButton* createOtherTargetsButton(QWidget* parent);
    KXSpotColorActivationButton* createSpotColorActivationButton(QWidget* parent);
    void setSpotColorChecked(bool checked);
    void setSpotColorEnabled(bool enabled);

    void legacyLog(const QString& line) const;

public slots:
    virtual void spotColorActivated(bool on);
    // Shows the spot-colour switch only where the double page allows spot colour.
    virtual void setCurrentScene(KXScene* theScene);

signals:
    // Opens (or closes) the group of the page whose type has this name.
    void expandDisclosureGroup(bool theExpand, const QString& theId) const;

protected:
    virtual void addAction(QToolBar* bar, KXActionType type);
    bool viewportEvent(QEvent* event) override;

private:
    QWidget* addToolboxInternal(const KXDisclosureType& type, const QList<KXActionType>& types);

    class Private;
    std::unique_ptr<Private> d;
};
