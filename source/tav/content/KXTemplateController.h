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

signals:
    void templateSetToFirstPage(KXModel* model, const KXConfiguredTemplate& configured);
    void templatesAddedToAllPages(const KXTemplateList& templates);
};
