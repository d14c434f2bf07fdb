#pragma once

#include "KXDesignStyle.h"
#include "KXSpotColor.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The book assistant's central widget: either its photo selection (the
// images screen) or the preview of the book with a storyboard under it, or
// a neutral screen while the assistant works.
class KXAutoBookCentralWidget : public QWidget
{
    Q_OBJECT

public:
    KXAutoBookCentralWidget(QWidget* dock, QWidget* preview, QWidget* storyboard, QWidget* parent = nullptr);

    void showImagesScreen(bool show);
    void showPreviewScreen(bool show);
    void showNeutralScreen();
    bool isImagesScreenActive() const;
    bool isPreviewScreenActive() const;
    void setBookTitle(const QString& title);
    QString bookTitle() const;
    // The price-list hint under the preview.
    void setSmallPrint(const QString& text);
    QSize productRectSize() const { return myProductRectSize; }
    bool showsCover() const { return myShowsCover; }
    QSize storyboardItemSize() const { return myStoryboardItemSize; }

public slots:
    void onProductRectSizeChanged(const QSize& size);
    void onItemSizeHintNotified(const QSize& size);
    // The storyboard's current double page is the cover (true) or not.
    void onPageChanged(bool isCover);

signals:
    void requestStoryBordOneStepScroll(bool forward);
    void requestCoverFrontBackToggle();
    void requestShowPriceListInfo(const QString& text);
    void bookTitleChanged(const QString& title);
    void editProposalButtonClicked();
    // A design style was dropped on the work instruction of the preview.
    void designStyleDroppedOnWorkInstruction(const KXDesignStyle& style, const KXSpotColor& spotColor);

protected:
    // A design style dropped on the preview or the neutral screen (the
    // work instruction) becomes the book's.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QStackedWidget* myScreens;
    QPointer<QWidget> myDock;
    QWidget* myPreviewScreen;
    QWidget* myNeutralScreen;
    QPointer<QWidget> myStoryboard;
    QLineEdit* myTitle;
    QPushButton* myCoverToggle;
    QLabel* mySmallPrint;
    QSize myProductRectSize;
    QSize myStoryboardItemSize;
    bool myShowsCover = false;
};
