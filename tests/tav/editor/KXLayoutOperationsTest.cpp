#include "KXActionRegistry.h"
#include "KXAreaText.h"
#include "KXEditorAreaFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class LayoutOperations : public KXEditorAreaFixture
{
protected:
    static const int CANVAS_ARTICLE = 9411;
    static const int POSTER_ARTICLE = 9412;

    static void SetUpTestSuite()
    {
        KXEditorAreaFixture::SetUpTestSuite();
        KXArticleCatalogue::instance()->add(
            KXArticle(CANVAS_ARTICLE, QStringLiteral("Leinwand"), KXArticleClass(0x20), 1));
        KXArticleCatalogue::instance()->add(
            KXArticle(POSTER_ARTICLE, QStringLiteral("Poster"), KXArticleClass(0x20000), 1));
    }
};

struct MirrorCase {
    const char* name;
    void (KXPhotoFunController::*mirror)();
    bool selectFirstOnly;
    QRectF first;
    QRectF second;
};

class Mirroring : public LayoutOperations, public ::testing::WithParamInterface<MirrorCase>
{
};

TEST_P(Mirroring, SelectedAreasOrWithoutSelectionAllAreasAreMirroredOnTheirPageInOneStep)
{
    const MirrorCase& c = GetParam();
    KXAreaAbstract* a = area(left, {100, 100, 200, 300});
    KXAreaAbstract* b = area(right, {0, 700, 400, 100});
    b->setAngle(30);
    if (c.selectFirstOnly)
        select({a});
    (editor->*c.mirror)();

    EXPECT_EQ(a->rect(), c.first);
    EXPECT_EQ(b->rect(), c.second);
    EXPECT_EQ(b->page(), right);
    EXPECT_EQ(b->angle(), c.selectFirstOnly ? 30 : 330);
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(a->rect(), QRectF(100, 100, 200, 300));
    EXPECT_EQ(b->rect(), QRectF(0, 700, 400, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Mirroring,
    ::testing::Values(MirrorCase{"LeftRightAll", &KXPhotoFunController::mirrorLayoutVertically, false,
                                 {700, 100, 200, 300}, {600, 700, 400, 100}},
                      MirrorCase{"TopBottomAll", &KXPhotoFunController::mirrorLayoutHorizontally, false,
                                 {100, 600, 200, 300}, {0, 200, 400, 100}},
                      MirrorCase{"LeftRightSelected", &KXPhotoFunController::mirrorLayoutVertically, true,
                                 {700, 100, 200, 300}, {0, 700, 400, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOperations, CopiedLayoutIsTheMirrorImageAndUndoesInOneStep)
{
    area(left, {100, 100, 200, 300});
    area(left, {500, 500, 100, 100}, KXAreaTypeText);
    KXAreaAbstract* old = area(right, {0, 0, 1000, 1000});
    editor->copyLeftLayoutToRight();

    ASSERT_EQ(right->areas().size(), 2);
    EXPECT_EQ(right->areas().at(0)->rect(), QRectF(700, 100, 200, 300));
    EXPECT_EQ(right->areas().at(1)->rect(), QRectF(400, 500, 100, 100));
    EXPECT_EQ(right->areas().at(1)->areaType(), KXAreaTypeText);
    EXPECT_EQ(left->areas().at(0)->rect(), QRectF(100, 100, 200, 300));
    EXPECT_EQ(undoSteps(), 1);
    undo();
    ASSERT_EQ(right->areas().size(), 1);
    EXPECT_EQ(right->areas().first(), old);
    EXPECT_EQ(left->areas().size(), 2);
}

struct FrameCase {
    const char* name;
    int article;
    QString layout;
};

class FramelessLayout : public LayoutOperations, public ::testing::WithParamInterface<FrameCase>
{
};

TEST_P(FramelessLayout, WallPicturesGetTheirFramelessLayoutOnTheActivePage)
{
    const FrameCase& c = GetParam();
    product->setArticleId(c.article);
    KXAreaAbstract* photo = area(left, {100, 100, 200, 300});
    editor->removePhotoFrame();

    EXPECT_EQ(left->layoutTemplate().id(), c.layout);
    EXPECT_EQ(photo->rect(), c.layout.isEmpty() ? QRectF(100, 100, 200, 300) : QRectF(0, 0, 1000, 1000));
    EXPECT_EQ(undoSteps(), c.layout.isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Articles, FramelessLayout,
                         ::testing::Values(FrameCase{"Canvas", 9411, QStringLiteral("Leinwand Ohne Rahmen")},
                                           FrameCase{"Poster", 9412, QStringLiteral("Poster Ohne Rahmen")},
                                           FrameCase{"BookHasNoFrames", 9401, QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpineCase {
    const char* name;
    int changedType;
    QString newText;
    bool stillOn;
};

class TitleToSpine : public LayoutOperations, public ::testing::WithParamInterface<SpineCase>
{
};

TEST_P(TitleToSpine, OptionGoesOffWhenTheSelectedSpineNoLongerSaysTheTitle)
{
    const SpineCase& c = GetParam();
    auto* title = qobject_cast<KXAreaText*>(area(left, {100, 100, 800, 100}, KXAreaTypeText));
    auto* spine = qobject_cast<KXAreaText*>(area(right, {0, 0, 50, 1000}, 0x2000));
    ASSERT_TRUE(title && spine);
    title->setText(QStringLiteral("Sommer"));
    spine->setText(QStringLiteral("Sommer"));
    product->setTitleArea(title);
    product->setSpineArea(spine);
    KXAreaAbstract* other = area(left, {300, 300, 100, 100}, c.changedType);
    select({spine, other});
    QAction* option = KXActionRegistry::instance()->action(520);
    option->setChecked(true);

    if (auto* text = qobject_cast<KXAreaText*>(c.changedType == 0x2000 ? spine : other))
        text->setText(c.newText);
    else
        other->setRect({0, 0, 10, 10});
    EXPECT_EQ(option->isChecked(), c.stillOn);
}

INSTANTIATE_TEST_SUITE_P(Changes, TitleToSpine,
                         ::testing::Values(SpineCase{"SpineChanged", 0x2000, QStringLiteral("Winter"), false},
                                           SpineCase{"SpineUnchanged", 0x2000, QStringLiteral("Sommer"), true},
                                           SpineCase{"SpineTwoLines", 0x2000, QStringLiteral("Som\nmer"), false},
                                           SpineCase{"PhotoChanged", KXAreaTypePhoto, QString(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOperations, PagesGoToNumberedPdfFilesInTheHomeFolderKeepingExistingOnes)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    area(left, {100, 100, 200, 300}, KXAreaTypeText);
    QFile existing(QDir(home.path()).filePath(QStringLiteral("test1.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    editor->writeCurrentSceneToPdf();
    qputenv("HOME", previousHome);

    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("kept"));
    for (const QString& name : {QStringLiteral("test1 (2).pdf"), QStringLiteral("test2.pdf")}) {
        QFile written(QDir(home.path()).filePath(name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(written.read(4) == "%PDF") << name.toStdString();
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 3);
}
