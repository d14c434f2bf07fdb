#pragma once

#include "KXActionRegistry.h"
#include "KXArticleCatalogue.h"
#include "KXAssistantWidgetsFixture.h"
#include "KXAutoBookSettings.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXModel.h"
#include "KXPhotoBookFixture.h"
#include "KXPromptScript.h"

#include <QTest>

// The editor's book assistant (see KXAssistantWidgetsFixture) on a priced photo
// book of three inner double pages whose extras (a map, videos) are add-ons
// of the catalogue. Each test starts with an empty photo list, the
// assistant not running and the advice's remembered counts at zero.
class KXAssistantBookFixture : public KXAssistantWidgetsFixture
{
protected:
    static const int BOOK = 9471;
    static const int BOOK_PRICE = 2995;
    static const int MAP_PRICE = 300;
    static const int VIDEO_PRICE = 199;

    static void SetUpTestSuite()
    {
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        KXArticle book(BOOK, QStringLiteral("Fotobuch Assistent"), KXArticleClass(1), 1, KXMoney(BOOK_PRICE));
        book.setPageCountOrganization(KXPageCountOrganization(KXIntRange(24, 96), 2));
        catalogue->add(book);
        KXArticle map(9472, QStringLiteral("Karte"), KXArticleClass(0), 1, KXMoney(MAP_PRICE));
        map.setPriceClass(QStringLiteral("map"));
        catalogue->add(map);
        KXArticle video(9473, QStringLiteral("Video"), KXArticleClass(qint64(1) << 24), 1, KXMoney(VIDEO_PRICE));
        video.setPriceClass(QStringLiteral("video-assistant"));
        catalogue->add(video);

        startAssistant();
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = createPhotoBook(BOOK, 3);
        editor()->setModel(product);
        book()->setArticle(product->article());
        book()->setPageCount(24);
        book()->removeFotos(book()->fotos());
        book()->setUserWantsMap(false);
        KXAutoBookSettings::instance()->setUseQrCodes(false);
        screen->setEnabled(true);
        // Two passes: the first may be swallowed by a face-preference change.
        flushAdvice();
        flushAdvice();
        KXActionRegistry::instance()->clearAssistantAdvices();
    }
    void TearDown() override
    {
        // Leaving the photos tab (300 ms), the default style after it (400 ms
        // more) and the price (500 ms) come after another tab was raised: not in the next test.
        waitUntilNothingIsScheduled();
        assistant()->setRunning(false);
        editor()->setModel(nullptr);
        // The book model outlives the test: the next one starts without photos, style or title.
        book()->removeFotos(book()->fotos());
        book()->setDesignStyle(KXDesignStyle());
        book()->setBookTitle(QString(), false);
        book()->resetUserHasChangedBookTitle();
        book()->setUserWantsMap(false);
        KXAutoBookSettings::instance()->setLastUsedPageCount(-1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    static KXFotiliModel* book() { return assistant()->fotiliModel(); }
    static KXFotiliFotoListModel* fotoList() { return book()->fotoListModel(); }

    // Photos of one folder (they need not exist).
    static KXFotoList fotos(int count, const QString& folder = QStringLiteral("/fotos/Sommer_am_See"))
    {
        KXFotoList list;
        for (int i = 0; i < count; ++i)
            list << KXFoto(QStringLiteral("%1/foto%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0')));
        return list;
    }
    // The book holds the photos, the first of them tagged.
    static void hold(int photos, int tagged)
    {
        const KXFotoList wanted = fotos(photos);
        book()->removeFotos(book()->fotos());
        book()->addFotos(wanted);
        fotoList()->setTaggedFotos(fotos(tagged));
    }
    // One advice pass after the change, as the photo screen's changes start it.
    static void adviseAfterChange()
    {
        assistant()->onRankedFotosChanged();
        waitUntilNothingIsScheduled(QStringLiteral("adviceDelay"));
    }
    static void flushAdvice() { adviseAfterChange(); }

    KXModel* product = nullptr;
};
