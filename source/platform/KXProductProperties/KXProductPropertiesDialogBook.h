#pragma once

#include "KXProductPropertiesDialogAbstract.h"

class QListWidget;
class QSpinBox;

// Properties of a photo book: its article (format, binding), the page
// count within what the chosen article allows, and the book's options
// (the add-ons the catalogue makes for that article alone). In
// conversion-only mode just the article is asked for.
class KXProductPropertiesDialogBook : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogBook(const KXArticle& article, int pageCount, const KXModelAddOnStatistic& statistic,
                                  QWidget* parent);

    void switchToConversionOnlyMode();
    bool isConversionOnly() const { return myConversionOnly; }

    int pageCount() const;
    void setPageCount(int pages);
    KXArticleList addOns() const;
    // Checks exactly these options (also before the dialog is configured).
    void setAddOns(const KXArticleList& addOns);

protected:
    void articleChanged() override;

private:
    int myInitialPageCount;
    bool myConversionOnly = false;
    QSpinBox* myPages = nullptr;
    QListWidget* myOptions = nullptr;
    // The options checked when the list is first filled.
    KXArticleList myPreset;
};
