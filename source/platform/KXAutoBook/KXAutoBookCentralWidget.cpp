/*
 * Switches a stack between three pages: an empty one for the photo selection, the preview with
 * title and storyboard, and a blank neutral one. The photo selection itself is the dock passed in,
 * which is shown or hidden along with its page. Button clicks, title edits and link clicks leave
 * as signals, and the owner reports sizes and the current page back through the slots. Design
 * styles can be dropped unless the images page is current.
 */
#include "KXAutoBookCentralWidget.h"

#include "KXDesignStyleList.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

KXAutoBookCentralWidget::KXAutoBookCentralWidget(QWidget* dock, QWidget* preview, QWidget* storyboard, QWidget* parent)
    : QWidget(parent), myScreens(new QStackedWidget(this)), myDock(dock), myPreviewScreen(new QWidget()),
      myNeutralScreen(new QWidget()), myStoryboard(storyboard), myTitle(new QLineEdit()),
      myCoverToggle(new QPushButton(tr("Umschlag wenden"))), mySmallPrint(new QLabel())
{
    setObjectName(QStringLiteral("KXAutoBookCentralWidget"));
    setAcceptDrops(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(myScreens);

    // The images screen shows the photo-selection dock in place, the dock
    // with its own heading: a second one here would lie under the dock or,
    // lower, under the floating "Zur Auswahl hinzufügen" button.
    myScreens->addWidget(new QWidget());

    auto* column = new QVBoxLayout(myPreviewScreen);
    myTitle->setPlaceholderText(tr("Titel Ihres Fotobuchs"));
    myTitle->setObjectName(QStringLiteral("bookTitle"));
    column->addWidget(myTitle);
    // The preview and the storyboard may be null; the column is then built without them. Adding
    // them to the layout hands them to this widget as children.
    if (preview)
        column->addWidget(preview, 1);
    auto* row = new QHBoxLayout();
    auto* back = new QPushButton(QStringLiteral("‹"));
    auto* forward = new QPushButton(QStringLiteral("›"));
    back->setObjectName(QStringLiteral("storyboardBack"));
    forward->setObjectName(QStringLiteral("storyboardForward"));
    row->addWidget(back);
    if (storyboard)
        row->addWidget(storyboard, 1);
    row->addWidget(forward);
    column->addLayout(row);
    auto* buttons = new QHBoxLayout();
    myCoverToggle->setObjectName(QStringLiteral("coverToggle"));
    // Stays hidden until onPageChanged() reports the cover.
    myCoverToggle->hide();
    auto* edit = new QPushButton(tr("Vorschlag bearbeiten"));
    buttons->addWidget(myCoverToggle);
    buttons->addStretch(1);
    buttons->addWidget(edit);
    column->addLayout(buttons);
    mySmallPrint->setObjectName(QStringLiteral("smallPrint"));
    mySmallPrint->setTextFormat(Qt::RichText);
    column->addWidget(mySmallPrint);
    myScreens->addWidget(myPreviewScreen);
    myScreens->addWidget(myNeutralScreen);

    connect(back, &QPushButton::clicked, this, [this] { emit requestStoryBordOneStepScroll(false); });
    connect(forward, &QPushButton::clicked, this, [this] { emit requestStoryBordOneStepScroll(true); });
    connect(myCoverToggle, &QPushButton::clicked, this, &KXAutoBookCentralWidget::requestCoverFrontBackToggle);
    connect(edit, &QPushButton::clicked, this, &KXAutoBookCentralWidget::editProposalButtonClicked);
    // textEdited fires only for the user's typing, so setBookTitle() does not come back as
    // bookTitleChanged.
    connect(myTitle, &QLineEdit::textEdited, this, &KXAutoBookCentralWidget::bookTitleChanged);
    connect(mySmallPrint, &QLabel::linkActivated, this, &KXAutoBookCentralWidget::requestShowPriceListInfo);
    showNeutralScreen();
}

void KXAutoBookCentralWidget::showImagesScreen(bool show)
{
    // Passing false only hides the dock and leaves the current page as it is, so the caller has to
    // choose the next screen. Page 0 is the empty widget added first in the constructor;
    // isImagesScreenActive() relies on that order too.
    if (show)
        myScreens->setCurrentIndex(0);
    if (myDock)
        myDock->setVisible(show);
}

// Hiding the preview falls back to the neutral page only if the preview is current, so a late call
// with false does not push away the images screen. The dock's visibility is not touched here.
void KXAutoBookCentralWidget::showPreviewScreen(bool show)
{
    if (show)
        myScreens->setCurrentWidget(myPreviewScreen);
    else if (myScreens->currentWidget() == myPreviewScreen)
        myScreens->setCurrentWidget(myNeutralScreen);
}

void KXAutoBookCentralWidget::showNeutralScreen()
{
    myScreens->setCurrentWidget(myNeutralScreen);
}

bool KXAutoBookCentralWidget::isImagesScreenActive() const
{
    return myScreens->currentIndex() == 0;
}

bool KXAutoBookCentralWidget::isPreviewScreenActive() const
{
    return myScreens->currentWidget() == myPreviewScreen;
}

void KXAutoBookCentralWidget::setBookTitle(const QString& title)
{
    // Setting the same text again would move the cursor to the end while the user is typing, for
    // instance when the owner echoes bookTitleChanged back.
    if (myTitle->text() != title)
        myTitle->setText(title);
}

QString KXAutoBookCentralWidget::bookTitle() const
{
    return myTitle->text();
}

void KXAutoBookCentralWidget::setSmallPrint(const QString& text)
{
    mySmallPrint->setText(text);
}

void KXAutoBookCentralWidget::onProductRectSizeChanged(const QSize& size)
{
    // Only remembered for productRectSize(); nothing is laid out again here.
    myProductRectSize = size;
}

void KXAutoBookCentralWidget::onItemSizeHintNotified(const QSize& size)
{
    myStoryboardItemSize = size;
}

void KXAutoBookCentralWidget::onPageChanged(bool isCover)
{
    myShowsCover = isCover;
    myCoverToggle->setVisible(isCover);
}

void KXAutoBookCentralWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepting the enter event is what lets a drop follow, so the test matches the one in
    // dropEvent().
    if (!isImagesScreenActive() && KXDesignStyleList::containsStyle(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KXAutoBookCentralWidget::dropEvent(QDropEvent* event)
{
    // The style is read and checked again on the drop, since the screen may have changed during
    // the drag. The spot colour travels in the same mime data and is passed on with the style.
    const KXDesignStyle style = KXDesignStyleList::firstStyleIn(event->mimeData());
    if (isImagesScreenActive() || !style.isValid()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit designStyleDroppedOnWorkInstruction(style, KXSpotColor::readFrom(event->mimeData()));
}
