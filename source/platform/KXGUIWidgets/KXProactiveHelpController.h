#pragma once

#include "KXSingleton.h"

class KXProactiveHelpTip;

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

// The help that offers itself when the user does something it can help
// with. Its advices are texts with placeholders that the situation fills.
// A tour is a scenario of advices; the stand-in keeps the one started
// last until it is closed, and its advices pending until then.
class KXProactiveHelpController : public QObject, public KXSingleton<KXProactiveHelpController>
{
    Q_OBJECT
    friend class KXSingleton<KXProactiveHelpController>;

public:
    // The advice shows the text in place of the placeholder from now on.
    void updatePlaceHolderText(int advice, const QString& placeHolder, const QString& text);
    QString placeHolderText(int advice, const QString& placeHolder) const;
    // Starts the scenario's tour (the help type and version pick its
    // advices); the last flag forces a tour the user completed already,
    // which the stand-in does not remember.
    void startScenario(int scenarioType, int helpType, double version, bool force);
    // The scenario of the tour shown now; 0 without one.
    int runningScenario() const { return myRunningScenario; }
    int scenariosStarted() const { return myScenariosStarted; }
    // Closes the tour and forgets the advices still to come.
    void resetPendingAdvicesAndClose();
    // An advice that a part of the program gives now (what it holds is the
    // giver's type); shown to whoever listens to adviceShown.
    void showAdvice(const QVariant& advice);
    QVariant lastAdvice() const { return myLastAdvice; }
    // The photo prints mode's discounts as they stand now; the stand-in
    // keeps them for an advice about the next discount step.
    QStringList photoModeDiscounts() const { return myPhotoModeDiscounts; }

    // The editor's advices, each shown once in a run over the active
    // window (not when the user switched context help off): the text of
    // the advice with its placeholders filled.
    QString adviceText(int advice) const;
    bool showTourTip(int advice);
    QString shownTip() const;
    // Every advice may show once more (the tours are reset).
    void resetShownAdvices() { myShownAdvices.clear(); }
    static const int ADVICE_AREA_ACTION = 20;
    static const int ADVICE_FOTOS_DROPPED_OFF_AREA = 21;
    static const int ADVICE_GEO_MAPS = 23;
    static const int ADVICE_DECORATIONS = 24;
    static const int ADVICE_STYLE_DECORATIONS = 25;

public slots:
    void onPhotoModePhotosAmountChanged(const QStringList& discounts) { myPhotoModeDiscounts = discounts; }
    // The shown advice goes (the photo editor opens or closes, an assistant starts).
    void hideTourTip();
    // The actions the editor triggers when it can help.
    void onAreaActionPerformed() { showTourTip(ADVICE_AREA_ACTION); }
    void onFotosDroppedOffArea() { showTourTip(ADVICE_FOTOS_DROPPED_OFF_AREA); }
    void showGeoMapsAdvice() { showTourTip(ADVICE_GEO_MAPS); }
    void showDecorationsAdvice() { showTourTip(ADVICE_DECORATIONS); }
    void showStyleDecorationsAdvice() { showTourTip(ADVICE_STYLE_DECORATIONS); }

signals:
    void scenarioStarted(int scenarioType, int helpType, double version);
    void closed();
    void adviceShown(const QVariant& advice);

private:
    KXProactiveHelpController() = default;

    QHash<QPair<int, QString>, QString> myPlaceHolderTexts;
    QSet<int> myShownAdvices;
    QPointer<KXProactiveHelpTip> myTip;
    int myRunningScenario = 0;
    int myScenariosStarted = 0;
    QVariant myLastAdvice;
    QStringList myPhotoModeDiscounts;
};
