// The book assistant's controller: the book's price and the proactive help's advice on the choices.

#include "KXAutoBookController.h"

#include "KXActionRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXArticleList.h"
#include "KXArticlePriceCalculator.h"
#include "KXAutoBookNavigationBar.h"
#include "KXDialogBase.h"
#include "KXFotiliModel.h"
#include "KXNumerousTR.h"
#include "KXOrderingDetails.h"
#include "KXPhotoFunController.h"
#include "KXProactiveHelpTransferContent.h"

#include <QVariant>
#include <QTimer>

// ---- price and advice

namespace {
// The article test that comes before any price.
const int PRICE_PRODUCT_CHECK = 7;
// The advice on many photos comes when the tagged count goes from 79 or less to 80 or more.
const int TAGGED_FOTOS_ADVICE_LIMIT = 79;
const QString PRICE_SUFFIX = QStringLiteral("*");
// The value is 2 to the power of 32, one bit too wide for a 32-bit integer, hence the 64-bit type
// and the LL suffix.
const qint64 LINK_COLOR_ROLE = 0x100000000LL;
}

// A timer already running is left alone, so calls in quick succession share one timeout and cannot
// push it back. triggerAdvice() does the opposite and restarts its timer.
void KXAutoBookController::updateBookPrice()
{
    if (!myUpdatePriceTimer->isActive())
        myUpdatePriceTimer->start();
}

void KXAutoBookController::updateBookPriceNow()
{
    // Any count below 1 makes bookPrice() take the page count from the photo model; -999 stands
    // for "no count given".
    emit bookPriceHumanReadbleHasCahnged(bookPrice(-999));
    updateCentralWidgetView();
}

// Prices the page count that is still being tried, without writing it to the model. Only the
// signal goes out; the navigation bar keeps its text.
void KXAutoBookController::onUserIsChangingPageCount(int pages)
{
    emit bookPriceHumanReadbleHasCahnged(bookPrice(pages));
}

// Returns an empty string, without the suffix, when there is no product or its article fails the
// test. Callers can therefore get an empty text to show.
QString KXAutoBookController::bookPrice(int pages) const
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return QString();
    const KXArticle article = product->article();
    if (!article.isDefined(PRICE_PRODUCT_CHECK))
        return QString();
    if (pages < 1)
        pages = myFotiliModel->pageCount();
    // The map counts as one add-on or none, and the videos enter by their estimated number, not by
    // the number in the list. No counts per price class are given.
    const KXContentStatistic statistic(myFotiliModel->addMap() ? 1 : 0, estimateVideoCount(), QMap<KXPriceClass, int>());
    KXArticlePriceCalculator calculator(article, pages, KXModelAddOnStatistic(statistic));
    calculator.setSpotColorAddOn(product->spotColor());
    return calculator.unitPrice().fullText(true, false, false) + PRICE_SUFFIX;
}

// Gives the lowest price among the video add-ons that depend on the product's article. Unlike
// bookPrice(), it adds no "*" to the text.
QString KXAutoBookController::videoAddOnPrice() const
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    const KXArticle article = product ? product->article() : KXArticle();
    if (!article.isDefined(PRICE_PRODUCT_CHECK))
        return QString();
    const KXArticle video =
        KXArticleList(article.findDependentArticles(KXArticleClass(KXArticlePriceCalculator::VIDEO_ADD_ON_CLASS))).cheapest();
    return video.minPrice(true).fullText(true, false, false);
}

// Pushes name and price into the navigation bar. It does nothing until the assistant runs, the bar
// exists and a product is loaded, so it may be called at any time before that.
void KXAutoBookController::updateCentralWidgetView() const
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    if (!isAssistantRunning() || !myNavigationBar || !product)
        return;
    myNavigationBar->updateProductNamHumanReadableText(product->article().name());
    myNavigationBar->updateProductPriceText(bookPrice(-999));
}

void KXAutoBookController::updateSmallPrintedText()
{
    const QString style = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                              .arg(KXAppearanceConfig::instance()->color(LINK_COLOR_ROLE).name());
    const QString hint = KXDialogBase::priceListHint(KXOrderingDetails::instance()->canPointOfSale(), style, QString());
    if (myNavigationBar)
        myNavigationBar->updateSmallPrintedText(hint);
}

// Each call starts the delay afresh, so the timer runs out only after a full interval without
// another call.
void KXAutoBookController::triggerAdvice()
{
    if (myAdviceDelayTimer->isActive())
        myAdviceDelayTimer->stop();
    myAdviceDelayTimer->start();
}

// Compares the present counts with those kept from the last completed run, so several changes in
// between show up as one difference. With 10 photos before and 14 now, the advice speaks of 4
// added photos.
void KXAutoBookController::notifyUserWithProactiveHelpAdvice()
{
    // A change of the face preference reorders the ranking; that is no choice to advise on.
    if (myUserChangedFacePreferences) {
        // The flag is good for one skipped run. The remembered counts stay as they are, so a
        // change in the numbers during that time still enters the next comparison.
        myUserChangedFacePreferences = false;
        return;
    }
    const KXFotoList fotos = myFotiliModel->fotos();
    const KXFotoList tagged = taggedFotos();
    const int photos = fotos.filterVideos(false).size();
    const int taggedPhotos = tagged.filterVideos(false).size();
    const int videos = fotos.filterVideos(true).size();
    const int estimated = estimateVideoCount();
    const QString lineBreak = QStringLiteral("<br>");

    // With the list's video count unchanged, a changed estimate selects the video advice;
    // otherwise the photo advice is tried, which stays silent if its counts are unchanged too.
    if (videos == myLastVideoCount) {
        if (estimated == myLastEstimatedVideoCount)
            playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceFotoChoiceChanged, photos, taggedPhotos);
        else
            playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceVideoChoiceChanged, videos, estimated);
    } else if (photos == myLastPhotoCount) {
        playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceVideoChoiceChanged, videos, estimated);
    } else {
        // Both kinds changed, so one sentence names both, but only if they moved the same way.
        // Photos from 10 to 12 with videos from 3 to 2 leave the text empty, and nothing is
        // played.
        const int photoDifference = photos - myLastPhotoCount;
        const int videoDifference = videos - myLastVideoCount;
        QString text;
        if (photoDifference < 0 && videoDifference < 0)
            text = tr("%1 und %2 aus der%3Auswahlliste entfernt.");
        else if (photoDifference > 0 && videoDifference > 0)
            text = tr("%1 und %2 zur%3Auswahlliste hinzugefügt.");
        // The three arguments go in together: photo phrase, video phrase, line break. The
        // differences are made positive because the sentence already says whether things were
        // added or removed.
        if (!text.isEmpty())
            playProactiveAdvice(KXProactiveHelpAdviceFotoChoiceChanged,
                                text.arg(tr("%n Foto(s)", "Achtung plural!!!", qAbs(photoDifference)),
                                         tr("%n Video(s) wurde(n)", "Achtung plural!!!", qAbs(videoDifference)),
                                         lineBreak));
    }
    // Compared with the tagged count before, so that the advice comes once when
    // the tagged photos pass the limit, whatever the list holds besides.
    if (photos > 0 && myLastTaggedPhotoCount <= TAGGED_FOTOS_ADVICE_LIMIT && taggedPhotos > TAGGED_FOTOS_ADVICE_LIMIT)
        playProactiveAdvice(KXProactiveHelpAdviceManyFotosTagged, QString());

    // These must be stored last: the branches above and playProactiveHelpAdviceForMediaChoise()
    // still read the old values.
    myLastPhotoCount = photos;
    myLastVideoCount = videos;
    myLastEstimatedVideoCount = estimated;
    myLastTaggedPhotoCount = taggedPhotos;
    myLastTaggedVideoCount = tagged.filterVideos(true).size();
}

// "count" is the number in the list; "other" is the tagged photos or the estimated videos. "other"
// is looked at only when "count" is unchanged, so a change of the list takes precedence.
void KXAutoBookController::playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceEnum advice, int count, int other)
{
    const bool forPhotos = advice == KXProactiveHelpAdviceFotoChoiceChanged;
    const int countBefore = forPhotos ? myLastPhotoCount : myLastVideoCount;
    const int otherBefore = forPhotos ? myLastTaggedPhotoCount : myLastEstimatedVideoCount;
    const QString lineBreak = QStringLiteral("<br>");
    const char* plural = "Bitte Pluralform beachten!!!";
    QString text;
    if (count > countBefore) {
        const int n = count - countBefore;
        KXNumerousTR texts;
        if (forPhotos) {
            texts.cwtr(KXNumerousTR::DEFAULT_NUMBER, tr("%n Fotos wurden zur %1Auswahlliste hinzugefügt.", plural, n));
            texts.cwtr(1, tr("%n Foto wurde zur %1Auswahlliste hinzugefügt.", plural, n));
        } else {
            texts.cwtr(KXNumerousTR::DEFAULT_NUMBER, tr("%n Videos wurden zur %1Auswahlliste hinzugefügt.", plural, n));
            // The singular is written out as a word and has no %n, so no number is passed.
            texts.cwtr(1, tr("Ein Video wurde zur %1Auswahlliste hinzugefügt.", plural));
        }
        // tr() has already replaced %n, so the remaining %1 takes the line break.
        text = texts.tr(n).arg(lineBreak);
    } else if (count < countBefore) {
        const int n = countBefore - count;
        text = forPhotos ? tr("%n Foto(s) wurde(n) aus der %1Auswahlliste entfernt.", plural, n).arg(lineBreak)
                         : tr("%n Video(s) wurde(n) aus der %1Auswahlliste entfernt.", plural, n).arg(lineBreak);
    } else if (other == otherBefore - 1) {
        // A step of exactly one sends a bare digit instead of a sentence: tagged photos from 5 to
        // 4 give "0", from 5 to 6 give "1".
        text = QStringLiteral("0");
    } else if (other == otherBefore + 1) {
        text = QStringLiteral("1");
    } else if (other > otherBefore) {
        // A rise of one was caught above, so n is at least 2 here.
        const int n = other - otherBefore;
        text = forPhotos ? tr("%n Foto(s) wurde(n) zur%1Auswahl hinzugefügt.", plural, n).arg(lineBreak)
                         : tr("%n Video(s) wurde(n) zur%1Auswahl hinzugefügt.", plural, n).arg(lineBreak);
    } else if (other < otherBefore) {
        text = tr("%n Foto(s) wurde(n) aus der%1Auswahl entfernt.", plural, otherBefore - other).arg(lineBreak);
    } else {
        // Neither number changed, so no advice is played.
        return;
    }
    playProactiveAdvice(advice, text);
}

void KXAutoBookController::playProactiveAdvice(KXProactiveHelpAdviceEnum advice, const QString& text) const
{
    KXProactiveHelpTransferContent::registerMetaType();
    KXActionRegistry::instance()->callAssistantProactiveHelp(
        QVariant::fromValue(KXProactiveHelpTransferContent(advice, text)));
}

void KXAutoBookController::onTriedToAddZeroFotoList() const
{
    playProactiveAdvice(KXProactiveHelpAdviceZeroFotosAdded, QString());
}
