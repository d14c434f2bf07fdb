#pragma once

#include "KXArticle.h"
#include "KXCalendariumFlow.h"
#include "KXCalendariumHolidayConfig.h"
#include "KXConfiguredTemplate.h"
#include "KXExpandedCategoryGroupListModel.h"
#include "KXSpotColor.h"
#include "KXTemplateList.h"

#include <QModelIndex>
#include <QTimer>
#include <QWidget>

class KXCalendarDesignSelectionFilterWidget;
class KXCalendarExamplesPreviewWidget;
class KXCalendarPageControl;
class KXCalendariumPreviewParameters;
class KXExpandedCategoryGroupListView;
class KXNoCalendarMatchesWidget;
class KXPage;
class KXSurroundingRenderer;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// The full-page choice of a calendar design: the list of designs (pairs of
// templates) beside the filter column, with the price of the selected one,
// and the examples of one design on a second page. The flow controller
// configures it on every entry and hears the user's decision through
// accept() and reject(bool).
class KXCalendarDesignSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarDesignSelectionWidget(QWidget* parent = nullptr);
    ~KXCalendarDesignSelectionWidget() override;

    void configure(const KXArticle& article, KXSpotColor spotColor, bool returnToEditor,
                   const KXCalendariumFlow& flow, KXSurroundingRenderer* renderer);
    void setContentConfig(const KXCalendariumContentConfig& config);

    // The design template of the selected entry (its last template); the null template without a selection.
    KXConfiguredTemplate currentTemplate() const;
    bool isCalendarSelected() const;
    KXCalendariumContentConfig contentConfig() const;
    bool showWoodenStripSelected() const;
    bool isOkay(const KXConfiguredTemplate& configured) const;
    KXExpandedCategoryGroupListModel* groupListModel() const;
    // The flat-colour background for the filter's colour; the null template without a colour.
    KXConfiguredTemplate findTemplateBackground() const;
    KXCalendariumPreviewParameters previewParameters() const;

    // The designs to show, ordered; tells the filter how many there are.
    KXCalendarTemplatePairList buildSelectedTemplatesList();
    KXCalendarTemplatePairList filterTemplatesByLayoutSelection(const KXCalendarTemplatePairList& pairs) const;
    // The pairs with a style sheet for the colours, that sheet set on both templates.
    KXCalendarTemplatePairList colorizeTemplates(const KXCalendarTemplatePairList& pairs,
                                                 const QStringList& colorNames) const;
    QString findCssStyle(const KXConfiguredTemplate& configured, const QStringList& colorNames) const;
    // The article's wooden-strip template; an invalid one when the article has no wooden strip.
    KXConfiguredTemplate woodenStripTemplate(const KXArticle& article) const;
    void updateCalendarPrice() const;
    void configureSurroundingRenderer(KXSurroundingRenderer* renderer);
    void updateTotalNumberExamples();

    void setStartPage();
    void showAppropriateStartWidget();
    int minimumItemWidth() const { return 172; }

    // Read by tests and the flow: the page's parts.
    QStackedWidget* stack() const { return myStack; }
    QPushButton* okButton() const { return myOkButton; }
    QPushButton* downloadButton() const { return myDownloadButton; }
    QPushButton* previewFotoButton() const { return myPreviewFotoButton; }
    QScrollArea* contentScrollArea() const { return myContentScrollArea; }
    KXCalendarDesignSelectionFilterWidget* filterWidget() const { return myFilter; }
    KXExpandedCategoryGroupListView* listView() const { return myListView; }
    KXCalendarExamplesPreviewWidget* examplesPage() const { return myExamplesPage; }
    KXCalendarPageControl* pageControl() const { return myPageControl; }
    KXNoCalendarMatchesWidget* noMatchesWidget() const { return myNoMatches; }
    QLabel* priceLabel() const { return myPriceLabel; }
    QLabel* smallPrintLabel() const { return mySmallPrintLabel; }
    QTimer* selectionTimer() { return &mySelectionTimer; }
    KXArticle article() const { return myArticle; }

signals:
    void modelIsUpdating(bool theIsBusy);
    void accept();
    void reject(bool theToEditor);

public slots:
    void onDetailClick();
    void onMoreDesignsDownload();
    void onCalendarDoubleClicked(const QModelIndex& index);
    void onCalendarInfoClick(const QModelIndex& index);
    void onZoomValueChanged(int value);
    void insertNewDownloadTemplate(const KXConfiguredTemplate& downloaded);
    void updateTemplates();
    void setFoto();
    void updateSelection();
    void setPriceTextForSelecetdCalendar(const QString& text) const;

protected slots:
    void startDesignSelection(int theType);
    void downloadDialogFinished();
    void priceLinkActivated(const QString& link);
    void resetFilter();
    void resetHolidaysIfNecessary();
    void updateSelectionInternal();
    void onBackButtonClicked();
    void onOkButtonClicked();
    void onFilterShowWoodenStripChandeg(bool theShow);
    void updateSmallPrintedText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void buttonClicked(int button);

private:
    QWidget* createDesignSelectionWidget();
    KXCalendarPageControl* createPageControl();
    QScrollArea* createContentWidget();
    QWidget* createContentContainer();
    KXExpandedCategoryGroupListView* createListView();
    QPushButton* createDownloadMoreButton();
    QWidget* createPriceMonitorWidget();
    KXCalendarDesignSelectionFilterWidget* createFilterWidget();
    void createNoCalendarMatchesWidget();

    void updateNextButtonon();
    void updateNumberExamplesInfoText();
    void updatePreviewFotoButton();
    void showCalendarExamples(const QModelIndex& index);
    bool canIncreaseColumnCount() const;
    void adjustGridColumnCount();
    void adjustListVIew();
    void updateMyListViewHeight();
    void resizeNoCalendarMatchesWidget();
    void scrollMainScrollAreaToIndex(const QModelIndex& index);
    // The first page of the editor's current double page, whose surroundings previews show.
    KXPage* firstPageOfCurrentScene() const;

    KXTemplateList myDownloadedTemplates;
    QStackedWidget* myStack = nullptr;
    QPushButton* myDownloadButton = nullptr;
    QPushButton* myPreviewFotoButton = nullptr;
    QPushButton* myOkButton = nullptr;
    QScrollArea* myContentScrollArea = nullptr;
    KXCalendarDesignSelectionFilterWidget* myFilter = nullptr;
    KXExpandedCategoryGroupListView* myListView = nullptr;
    KXCalendarExamplesPreviewWidget* myExamplesPage = nullptr;
    KXCalendarPageControl* myPageControl = nullptr;
    KXArticle myArticle;
    KXSpotColor mySpotColor;
    QTimer mySelectionTimer;
    QTimer myListHeightTimer;
    KXNoCalendarMatchesWidget* myNoMatches = nullptr;
    QLabel* myPriceLabel = nullptr;
    QLabel* mySmallPrintLabel = nullptr;
    KXSurroundingRenderer* myRenderer = nullptr;
    int myTotalNumberExamples = 0;
    bool myRecount = true;
    bool myReturnToEditor = false;
    int myLastContentWidth = 0;
};

// The order of the design list: true when a comes before b.
bool templatePairGreaterThan(const KXCalendarTemplatePair& a, const KXCalendarTemplatePair& b);
