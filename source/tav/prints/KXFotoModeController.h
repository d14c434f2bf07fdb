/*
 * Declares the controller that joins three roles: a program mode through KXController, a single
 * instance through KXSingleton, and the source of values for new prints through
 * KXNewPrintSettings. Data comes in through the slots, is kept in a few members for later prints,
 * and goes on to the list model owned by myProject. Results leave as signals, so the page's texts
 * and buttons need not be known here. The page itself is optional: it is attached with
 * setWidget(), and the controller does not own it.
 */
#pragma once

#include "KXAPMPriceKey.h"
#include "KXAPMStatus.h"
#include "KXArticle.h"
#include "KXController.h"
#include "KXCropType.h"
#include "KXFotoChangeListener.h"
#include "KXFotoModeStartParameter.h"
#include "KXFotoPaperType.h"
#include "KXMoney.h"
#include "KXNewPrintSettings.h"
#include "KXOrderItemList.h"
#include "KXSingleton.h"

#include <QItemSelection>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

class KXArticleClassPropertyManager;
class KXFotoEditPoolItem;
class KXFotoModeWidget;
class KXFotoOrderProject;
class KXOrderListModel;
class KXOrderListView;
class QItemSelectionModel;

// The controller of the photo prints mode (8). It holds what new prints
// get (article, crop type, optimisation) and the amount of the amount
// edit, writes every change of the page's controls into the selected cart
// positions, shows the selection's common values in the controls and
// keeps the page's price texts up to date, at most once per burst of
// changes.
class KXFotoModeController : public KXController,
                             public KXSingleton<KXFotoModeController>,
                             public KXNewPrintSettings
{
    Q_OBJECT
    friend class KXSingleton<KXFotoModeController>;

public:
    // Quiet time after the last updateDisplay() call, not a fixed period: as long as calls keep
    // coming faster than this, the price texts wait.
    static constexpr int REFRESH_DELAY_MS = 500;
    // Interval of the hint timer, set once in the constructor.
    static constexpr int HINT_DELAY_MS = 250;
    static constexpr int HINT_DURATION_MS = 5000;
    // The actions the mode's page and context menu use.
    static constexpr int ACTION_CUT = 2;
    static constexpr int ACTION_COPY = 3;
    static constexpr int ACTION_PASTE = 4;
    static constexpr int ACTION_DELETE = 28;
    // Posters: the classic cut is their preferred crop type and is named
    // by its ratio alone.
    static constexpr qint64 POSTER_CLASS = 0x20000;

    // Defined in the source file because the unique_ptr to KXFotoOrderProject needs the complete
    // type to delete it, and here the type is just declared.
    ~KXFotoModeController() override;

    // Value 0 means that no class is set; prepareModus() and updateTotalImagesText() skip their
    // work then.
    KXArticleClass articleClass() const { return myArticleClass; }
    KXArticle currentArticle() const override { return myCurrentArticle; }
    KXCropType currentCropping() const override { return myCurrentCropType; }
    bool currentABOState() const override { return myABOState; }
    QSize iconSize() const override;
    // The last absolute amount; differences entered in plus-minus mode do not change it.
    int currentAmount() const { return myCurrentAmount; }
    KXAPMPriceKey currentPriceKey() const;
    KXAPMStatus currentAPMStatus() const;
    KXArticleClassPropertyManager* productProperties() const;
    KXOrderListModel* listModel() const;
    // Null while there is no page, and so is selectionModel(); check both before use.
    KXOrderListView* fotoListView() const;
    QItemSelectionModel* selectionModel() const;
    QModelIndexList selectedIndexes() const;
    // Builds the index list on each call, so keep the result when it is needed several times.
    bool isSomethingSelected() const { return !selectedIndexes().isEmpty(); }
    KXOrderItemList selectedOrderItems() const;
    int countFotos() const;
    bool clipboardHasPasteableContent() const;
    KXCropType preferredCropping(const KXArticleClass& articleClass) const;
    KXOrderItemList orderItemsWithBorderColor() const;
    bool warningsEnabled() const { return myWarningsEnabled; }
    // The timers of the price texts and of the select-all hint; tests
    // look at them.
    const QTimer& refreshTimer() const { return myRefreshTimer; }
    const QTimer& hintTimer() const { return myHintTimer; }

    // Start of work with a product class. It resets the amount to 1 and sets the crop type, paper
    // and border colour before the list model gets the class.
    void setArticleClass(const KXFotoModeStartParameter& parameter);
    void setWidget(KXFotoModeWidget* page);
    KXFotoModeWidget* widget() const;
    void setArticleClassInListView(const KXArticleClass& articleClass);
    void updateProductInfoText();
    // Called from the order processing's worker thread.
    void setWarningsEnabled(bool enabled);

    bool checkLeaveCondition(KXProgramModeAbstract* newMode) override;
    void prepareModus() override;
    void clipboardCut() override;
    void clipboardCopy() override;
    void clipboardPaste() override;
    void clipboardContentChanged(QClipboard::Mode mode) override;
    void undo() override;
    void redo() override;
    KXFotoSafeContainer* currentSafeContainer() const override;
    // The project stays owned by this controller; callers must not delete the returned pointer.
    KXProject* project() const override;

signals:
    void shortPriceDescriptionChanged(const QString& theText, const KXMoney& thePrice);
    void longPriceDesscriptionChanged(const QString& theTitel, const QString& theDescription);
    // Sent with each refresh of the price texts, even if the answer is the same as before.
    void fotosAvailable(bool thereAreFotosInTheOrder);
    void indexTitleEnabled(bool on);
    void croppingChanged(const KXCropType& theCropType);
    // The colour is that of the current article class and is valid to read even when the flag is
    // false.
    void borderColorStateChanged(bool on, const QColor& theColor);
    void paperTypeChanged(KXFotoPaperType thePaperType);
    void showPriceList();
    void longDiscountDescriptionChanged(const QStringList& theDescription);

public slots:
    void showContextMenu(QWidget* theSender);
    void addFotos(const KXFotoList& theList) override;
    void userChangedCurrentAmount(int theAmount);
    void userChangedCurrentProduct(const KXArticle& newCurrentArticle);
    void userChangedCropping(const KXCropType& theCropType);
    void userChangedPaperType(const KXFotoPaperType& thePaperType);
    void userChangedABO(bool theABOFlag);
    // Delayed and merged with other calls; use updateTotalImagesText() where the texts are needed
    // at once.
    void updateDisplay();
    void updateTotalImagesText();
    void updateBorderColorButtonEnable();
    void setCurrentArticle(const KXArticle& theArticle);
    void removeCurrentlySelected() override;
    void remove(const KXFoto& theFoto);
    void setShowFilenames(bool on);
    void setBorderColor(const QColor& theBorderColor);
    void fotoEdited(const KXFotoEditPoolItem& theFoto);
    void userChangedIconSize(int theColumnCount);
    void linkActivated(const QString& theLink);

protected slots:
    void updateDisplayNow();
    void selectAll(bool on);
    void checkNewAvailableBitmap(const KXFoto& theFoto);
    // The default arguments let the slot be called directly, without a change of selection at
    // hand.
    void handleSelectionChanged(const QItemSelection& theSelected = QItemSelection(),
                                const QItemSelection& theDeselected = QItemSelection());
    void handleEditorValuesChanged(const QPersistentModelIndex& theModelIndex);
    void showCheckAllHint();

private:
    // Private because KXSingleton creates the instance. It connects the timers and helper
    // controllers, while the page's connections wait for setWidget().
    KXFotoModeController();
    void initializeArticleClassProperties(const KXFotoModeStartParameter& parameter);
    void adjustMasterControls(const QModelIndexList& rows);
    void checkShowCheckAllHint(QWidget* control);
    void setActionsEnabledForSelection(bool enabled);
    // The controls of the page, null before it is built.
    QWidget* amountControl() const;
    QWidget* productControl() const;
    QWidget* cropControl() const;
    QWidget* aboControl() const;

    // Turns null by itself when the page is deleted, which the checks throughout the source file
    // rely on.
    QPointer<KXFotoModeWidget> myPage;
    // Guarded as well, so that a widget deleted while the hint timer runs does not leave a
    // dangling pointer.
    QPointer<QWidget> myHintAnchor;
    KXArticleClass myArticleClass;
    KXArticle myCurrentArticle;
    int myCurrentAmount = 1;
    KXCropType myCurrentCropType = KXCropType::fromValue(0);
    // Has no value here because the constructor takes it from KXModelSettings.
    bool myABOState;
    // Taken both when the refresh timer is started and while the refresh runs.
    QMutex myRefreshMutex;
    QTimer myRefreshTimer;
    QTimer myHintTimer;
    // Owns the list model and the container for photo copies that listModel() and
    // currentSafeContainer() hand out; those pointers are valid as long as the project is.
    std::unique_ptr<KXFotoOrderProject> myProject;
    KXFotoChangeListener myFotoChangeListener;
    // Atomic because it is written from a worker thread and read in checkNewAvailableBitmap()
    // without a lock.
    std::atomic<bool> myWarningsEnabled{true};
    bool myHintArmed = true;
};
