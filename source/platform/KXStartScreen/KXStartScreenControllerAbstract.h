#pragma once

#include "KXControllerAbstract.h"
#include "KXEditorStartParameter.h"
#include "KXFotoModeStartParameter.h"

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
    int shownPage() const { return myShownPage; }
    QList<KXStartScreenRecentProject> recentProjects() const { return myRecentProjects; }

public slots:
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
