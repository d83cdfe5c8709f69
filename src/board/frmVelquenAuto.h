#pragma once
// The reading board: one picture box per position of the spread, each with
// its position number, laid out in the spread's shape inside the main
// window beside the reading text.  An automatic reading is dealt here by
// one of six dealing entry points, chosen from the deck options; the first
// of them also replays a reading opened from a file.

#include "board/Deal.h"
#include "platform/Form.h"
#include "reading/ReadingState.h"
#include "reading/TarotReadingPanel.h"

#include <QtWidgets>

#include <optional>

enum class WholeReadingCaret;

class frmVelquenAuto : public Form
{
    Q_OBJECT
public:
    frmVelquenAuto();
    bool isMdiChild() const override { return true; }

    // Starts an automatic reading from the reading state: loads the board
    // when needed (its load deals), deals again on a board that is already
    // loaded, and shows the board inside the main window.  Does nothing
    // while a deal is running.
    static void StartReading();

    // Whether a deal is in progress (window events run inside it).
    bool dealing() const { return m_dealing; }

    // The dealing family.  `no` is the spread's card count; none of them
    // changes it.  DONE1 also replays a saved reading when gReplaySaved is set.
    void DONE1(qint16 &no);  // whole deck, upright
    void DONE2(qint32 &no);  // Minor Arcana, upright
    void DONE3(qint32 &no);  // Major Arcana, upright
    void DONE4(qint32 &no);  // whole deck, reversals
    void DONE5(qint32 &no);  // Minor Arcana, reversals
    void DONE6(qint32 &no);  // Major Arcana, reversals

    // Empties the pictures of p(0)..p(9).
    void Clear_PicBox();

    // Controls.
    QVector<QLabel *> p;    // card boxes, index = position
    QVector<QLabel *> lbl;  // position numbers, lbl[i] inside p[i]

    QMenu *mnuFile, *mnuHelp;
    QAction *mnuStart, *mnuExit, *mnuHelpOnline, *mnuVisitOnline, *mnuUpdate, *mnuAbout,
        *mnuMakeMoney;

    void mnuExit_Click();

    // The dealing variant the deck options choose (the board's load and
    // StartReading use it); nothing when the options form no dealing row.
    enum class Variant { DONE1, DONE2, DONE3, DONE4, DONE5, DONE6 };
    static std::optional<Variant> variantFor(Flag minorOnly, Flag majorOnly, Flag allowReversed);

    // The picture a box shows when it holds no card face (the card's back).
    static QPixmap cardBack();
    // The font of the position numbers.
    static QFont numberFont();

    // Puts a card's face into box i: upright, upside down or crossed; a face
    // that cannot be read shows the card's back, never another card.
    void showFace(int position, int card, bool reversed, bool crossed);
    // Moves box `position` to its place in the spread; false when the spread
    // has no such position.
    bool placeBox(int spread, int position);
    // Shows and enables box `position` and its number.
    void showBox(int position);
    // Hides the boxes (and numbers) from `position` on.
    void hideBoxesFrom(int position);
    // Shows the board at the top left of the main window (and the window).
    void showOnBoard();
    // Lets the board scroll down to a margin below its lowest shown card,
    // and sizes its window to the board's width and the middle area's height.
    void fitToSpread();
    // Writes the reading after the header and puts the caret at the start;
    // the reading written is the one Save writes.
    void finishText();

    // Marks a deal in progress for as long as it lives: the board will not
    // unload (so the main window stays open), a second deal is refused and
    // the main window's Save and Print wait for the reading to be complete.
    class DealInProgress
    {
    public:
        explicit DealInProgress(frmVelquenAuto &board);
        ~DealInProgress();
        DealInProgress(const DealInProgress &) = delete;
        DealInProgress &operator=(const DealInProgress &) = delete;

    private:
        QPointer<frmVelquenAuto> m_board;
        QPointer<TarotReadingPanel> m_panel;
    };

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    // What a start of a reading does: empty the reading panel, write the
    // spread header, then deal (automatic request) or clear (manual).
    void beginReading();
    void callVariant(Variant v);
    // Puts an already read face into box i; a null face shows the back.
    void showFacePicture(int position, QPixmap face, bool reversed, bool crossed);

    // The one dealing routine behind DONE1..DONE6.
    void deal(int no, deal::DeckPart part, bool reversals);
    bool guardHolds(deal::DeckPart part, bool reversals) const;

    void replaySaved(int no);
    void scrollToTop();

    // Writes the whole reading of the first reversed.size() dealt cards and
    // lays their faces on the spread's boxes, reversed[i] telling which lie
    // upside down; the boxes past them are hidden.  The faces decode while
    // the text is written.
    void showReading(int spread, const QList<bool> &reversed, WholeReadingCaret caret);
    // Writes the whole reading of the reading state, the caret where asked,
    // and makes it the reading Save writes.
    void writeWholeText(WholeReadingCaret caret);

    void installMenus();
    void showMenusInMainWindow(bool boardActive);

    QScrollArea *m_scroll = nullptr;
    bool m_dealing = false;
    bool m_menusFollowActivation = false;
};
