#pragma once

#include "KXContentController.h"
#include "KXDesignStyle.h"

// The panes of design styles and book templates. Activating a style
// changes no product here: the editor applies what the pane announces.
class KXDesignStyleSelectionControllerAbstract : public KXContentController
{
    Q_OBJECT

public:
    explicit KXDesignStyleSelectionControllerAbstract(const KXJigType& jig);
    // Shows the style as the selected element of the pane.
    void jumpTo(const KXDesignStyle& theStyle);
    void jumpTo(const KXDesignElementID& theStyleId);
    QString initialSearchText() const override;

signals:
    void styleActivated(const KXDesignStyle& theDesignStyle, const KXSpotColor& theSpotColor);
    void showBookTemplatePages(const KXDesignStyle& theBookTemplate);

public slots:
    void setCategorySelectedByUser(const KXThematicCategory& theCategory) override;

protected:
    KXThematicCategorySet availableCategoriesInternal() const override { return {}; }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }
};
