#pragma once

#include "KXConfiguredTemplate.h"

#include <QObject>

class KXModel;

// Puts chosen templates on the pages of the edited product.
class KXTemplateController : public QObject
{
    Q_OBJECT

public:
    explicit KXTemplateController(QObject* parent = nullptr);
    // Insertion strategy 1 replaces what the first page shows.
    void setTemplateToFirstPage(KXModel* model, const KXConfiguredTemplate& configured, int insertionStrategy);
    void addTemplatesToAllPages(const KXTemplateList& templates);
    KXConfiguredTemplate findUsedThemeTemplate() const;
    // Raises the left dock tab of the template layer at the template used on
    // the first (true) or last visible page.
    void showTemplate(bool firstPage, int templateLayerType);

signals:
    // Layout or theme templates of the product changed (relayed from the
    // editor's controllers that change them).
    void templatesInBookChanged();
    void templateSetToFirstPage(KXModel* model, const KXConfiguredTemplate& configured);
    void templatesAddedToAllPages(const KXTemplateList& templates);
    void templateShown(bool firstPage, int templateLayerType);
};
