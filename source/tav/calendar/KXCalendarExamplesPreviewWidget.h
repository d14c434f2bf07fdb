#pragma once

#include "KXArticle.h"
#include "KXCalendarExampleData.h"
#include "KXCalendarExampleImage.h"
#include "KXCalendariumPreviewParameters.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;

// The examples of one calendar design: one page large (the title page or a
// month) and beside it a panel of small previews of the title page and the
// twelve months; clicking one shows it large. The small previews are
// rendered on the global thread pool and arrive one by one; the panel is
// shown once the last outstanding one has arrived, so that it does not
// reflow as each comes in. The large preview is rendered there as well:
// the window goes on answering while any of them is drawn.
class KXCalendarExamplesPreviewWidget : public QFrame
{
    Q_OBJECT

public:
    using SurroundingRenderer = KXCalendarExampleImage::SurroundingRenderer;

    explicit KXCalendarExamplesPreviewWidget(QWidget* parent = nullptr);
    ~KXCalendarExamplesPreviewWidget() override;

    // Shows the examples of the design; the title-page choice of the large
    // preview stays as it was.
    void configure(const KXCalendarExampleData& data, const KXCalendariumPreviewParameters& parameters,
                   const KXArticle& article, const QColor& color, const SurroundingRenderer& surroundingRenderer,
                   bool drawWoodenStrip);

    // One page of the design as shown now, at most size large.
    QImage getImage(const QSize& size, const KXCalendariumPreviewParameters& parameters, bool titlePage) const;
    bool isPortraitOrQuadratic() const;

    bool mainPreviewShowsTitlePage() const { return myMainPreviewShowsTitlePage; }
    QLabel* mainPreview() const { return myMainPreview; }
    // The large preview's latest rendering has not arrived yet.
    bool mainPreviewPending() const { return myMainPreviewSerial != myShownMainPreviewSerial; }
    QScrollArea* controlPanel() const { return myControlPanel; }
    QWidget* controlPanelContainer() const { return myControlPanelContainer; }
    QButtonGroup* smallPreviews() const { return myButtonGroup; }
    // Small previews made whose image has not arrived yet, in the whole program.
    static int outstandingWidgets() { return ourOutstandingWidgets; }

signals:
    void goBackClicked();

protected slots:
    void throttleResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Everything one rendering reads, copied when it is asked for: a pool
    // task renders from its own copy, whatever the widget does meanwhile.
    struct Rendering
    {
        KXTemplateList templates;
        KXCalendariumPreviewParameters parameters;
        KXArticle article;
        QColor background;
        bool drawWoodenStrip = false;
        SurroundingRenderer surroundingRenderer;
        QString previewPhoto;
    };
    Rendering renderingOf(const KXCalendariumPreviewParameters& parameters, bool titlePage) const;
    static QImage render(const Rendering& rendering, const QSize& size);
    // The title page's example template of the design's group; invalid without one.
    KXConfiguredTemplate titlePageExample() const;
    // What the title page is rendered from: its example, else the article's
    // layout for a title page; invalid when neither exists.
    KXConfiguredTemplate titlePageTemplate() const;
    static void deliverSmallPreview(const QPointer<KXCalendarExamplesPreviewWidget>& widget,
                                    const QPointer<QToolButton>& button, const QImage& image);

    void setupLayout();
    QWidget* createHeader();
    QWidget* createContentBody();
    QScrollArea* createControlPanel();
    QWidget* createFooter();
    QToolButton* createSmallPreviewWidget(const KXCalendariumPreviewParameters& parameters, QWidget* parent,
                                          bool titlePage);
    void updateControlPanel();
    void updateMainPreview();
    void updatePreviewToolTip();
    void showControlPanel();
    QSizeF optimumIconSize(int base) const;

    QScrollArea* myControlPanel = nullptr;
    QButtonGroup* myButtonGroup;
    QLabel* myMainPreview = nullptr;
    QWidget* myControlPanelContainer = nullptr;
    KXCalendarExampleData myExampleData;
    KXCalendariumPreviewParameters myMainPreviewParameters;
    bool myMainPreviewShowsTitlePage = false;
    KXArticle myArticle;
    QColor myBackgroundColor;
    bool myDrawWoodenStrip = false;
    SurroundingRenderer mySurroundingRenderer;
    bool myResizePending = false;
    int myWidestSmallPreview = 0;
    QTimer* timer = nullptr;
    // Looked up once per design: the template registry is asked in the GUI thread.
    KXConfiguredTemplate myTitlePageExample;
    KXConfiguredTemplate myTitlePageTemplate;
    // Each rendering of the large preview has its number; only the latest is shown.
    int myMainPreviewSerial = 0;
    int myShownMainPreviewSerial = 0;

    static int ourOutstandingWidgets;
    static QList<KXCalendarExamplesPreviewWidget*> ourInstances;
};
