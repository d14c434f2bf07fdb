#pragma once

#include "KXControllerAbstract.h"
#include "KXDirectoryConfig.h"
#include "KXEditorStartParameter.h"
#include "KXFotoModeStartParameter.h"
#include "KXOnlineHelpConfig.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

// A project the start page offers to open again: its file and the text
// shown for it.
struct KXStartScreenRecentProject
{
    QString path;
    QString name;
    bool operator==(const KXStartScreenRecentProject& other) const
    {
        return path == other.path && name == other.name;
    }
};

// The controller of the shown start page and of its program mode: the
// page's requests to the program, as signals. The start page may always be
// entered and left.
class KXStartScreenControllerAbstract : public KXControllerAbstract
{
    Q_OBJECT

public:
    explicit KXStartScreenControllerAbstract(QObject* parent = nullptr) : KXControllerAbstract(parent) {}
    bool checkEnterCondition() override { return true; }
    bool checkLeaveCondition(KXProgramModeAbstract*) override { return true; }
    void prepareModus() override {}
    // Font families the start page uses for itself; texts may not use them.
    virtual QSet<QString> internalUseOnlyFonts() const { return {}; }
    // The article classes ("0x1") or article ids ("#1001") whose products
    // the page shows, most prominent first; none by default.
    virtual QStringList visibleArticleClassesOrProductTypes(QWidget* page) const
    {
        Q_UNUSED(page)
        return {};
    }
    int shownPage() const { return myShownPage; }
    QList<KXStartScreenRecentProject> recentProjects() const { return myRecentProjects; }
    // The start page's introduction video; empty when the program offers no
    // video help, and then the page shows no link to it.
    static QUrl videoHelpUrl() { return KXOnlineHelpConfig::instance()->videoHelpUrl(QStringLiteral("startpage")); }
    // Whether the article comes with ready-made projects ("default_vbk/<order-text name>/*.vbk"):
    // such an article starts with the choice of one instead of an empty product.
    static bool hasReadyMadeProjects(const KXArticle& article)
    {
        const QDir folder(KXDirectoryConfig::resource(QStringLiteral("default_vbk/") + article.orderTxtName()));
        return !folder.entryList({QStringLiteral("*.vbk")}, QDir::Files).isEmpty();
    }

public slots:
    void openVideoHelp()
    {
        const QUrl url = videoHelpUrl();
        if (url.isValid())
            emit pleaseOpenVideoHelpBrowser(url);
    }
    virtual void showStartScreenWithProduct(int pageId) { myShownPage = pageId; }
    virtual void refreshWidget() { emit widgetRefreshed(); }
    // The projects opened or saved last, most recent first; the page shows
    // them again.
    void setRecentProjects(const QList<KXStartScreenRecentProject>& projects)
    {
        if (projects == myRecentProjects)
            return;
        myRecentProjects = projects;
        refreshWidget();
    }

signals:
    void pleaseRaiseStartScreen();
    void pleaseLoadProjectFile(const QStringList& productIds);
    void pleaseOpenRecentProject(const QString& path);
    void pleaseGotoFotoMode(const KXFotoModeStartParameter& parameter);
    void pleaseGotoEditorMode(const KXEditorStartParameter& parameter);
    void pleaseShowHelp();
    void pleaseOpenPriceList();
    void pleaseOpenPreferences(int type, bool flag);
    void pleaseOpenExternalUrl(const QUrl& url);
    void pleaseOpenExternalUrlInSystemBrowser(const QUrl& url);
    void pleaseOpenVideoHelpBrowser(const QUrl& url);
    void widgetRefreshed();

private:
    int myShownPage = 0;
    QList<KXStartScreenRecentProject> myRecentProjects;
};
