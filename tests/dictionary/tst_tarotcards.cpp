// The tarot dictionary the program ships, as a user searches it: every one
// of the 78 cards, typed by its name in the default search (with or without
// its "The", in any letter case), opens that card's own page.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "dictionary/Lookup.h"
#include "dictionary/SearchPanel.h"
#include "dictionary/frmIstrelleMain.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/frmMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

namespace {

const char *const kCards[] = {
    "The Fool", "The Magician", "The High Priestess", "The Empress", "The Emperor", "The Hierophant",
    "The Lovers", "The Chariot", "Strength", "The Hermit", "Wheel of Fortune", "Justice", "The Hanged Man",
    "Death", "Temperance", "The Devil", "The Tower", "The Star", "The Moon", "The Sun", "Judgement", "The World",
};
const char *const kRanks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                              "Eight", "Nine", "Ten", "Page", "Knight", "Queen", "King"};
const char *const kSuits[] = {"Wands", "Cups", "Swords", "Pentacles"};

// The page of a card: its name in lower case, spaces as dashes.
QString pageOf(const QString &card)
{
    return QStringLiteral("dictionary/tarot/") + card.toLower().replace(' ', '-') + QStringLiteral(".html");
}

} // namespace

class TestTarotCards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetDictionariesForTest(); }

    void cardNameOpensItsPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("card");
        QStringList cards;
        for (const char *card : kCards)
            cards << QString::fromLatin1(card);
        for (const char *suit : kSuits)
            for (const char *rank : kRanks)
                cards << QStringLiteral("%1 of %2").arg(QLatin1String(rank), QLatin1String(suit));
        QCOMPARE(cards.size(), 78);
        for (const QString &card : std::as_const(cards)) {
            QTest::addRow("%s", qPrintable(card)) << card << card;
            QTest::addRow("%s, lower case", qPrintable(card)) << card.toLower() << card;
            if (card.startsWith(QLatin1String("The "))) {
                const QString bare = card.mid(4);
                QTest::addRow("%s without The", qPrintable(card)) << bare << card;
                QTest::addRow("%s without The, upper case", qPrintable(card)) << bare.toUpper() << card;
            }
        }
        // The name the program's readings give card X.
        QTest::newRow("Wheel Fortune") << "wheel fortune" << "Wheel of Fortune";
    }
    void cardNameOpensItsPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, card);
        for (int road = 0; road < 2; ++road) {   // the Search button, then Enter
            FakePlatform fake;
            form<frmMain>().cmdSelectOption[2]->click();
            MDIIstrelle &m = form<MDIIstrelle>();
            QVERIFY(m.picLeft->optExact->isChecked());
            m.picLeft->txtKey->setText(typed);
            if (road == 0) {
                m.picLeft->cmdSearch->click();
            } else {
                qint16 key = 13;
                m.picLeft->txtKey_KeyPress(key);
            }
            QVERIFY2(fake.messages->shown.isEmpty(), qPrintable(fake.messages->texts().value(0)));
            frmIstrelleMain &w = form<frmIstrelleMain>();
            QCOMPARE(w.WB->LocationURL(), QUrl::fromLocalFile(fake.app->folder + '/' + pageOf(card)).toString());
            // The card's own page is what shows.
            QCOMPARE(w.WB->title(), card + " - Zeph Korvanth");
            cleanup();
        }
    }

    // The other options keep their rules: a substring search lists every
    // name holding the text, the card's second name among them.
    void wildcardListsEveryNameHoldingTheText()
    {
        FakePlatform fake;
        form<frmMain>().cmdSelectOption[2]->click();
        MDIIstrelle &m = form<MDIIstrelle>();
        m.picLeft->optWildCard->setChecked(true);
        m.picLeft->txtKey->setText("*tower*");
        m.picLeft->cmdSearch->click();
        QCOMPARE(m.picLeft->listedKeys(), (QStringList{"The Tower", "Tower"}));
        QCOMPARE(form<frmIstrelleMain>().WB->title(), QString("The Tower - Zeph Korvanth"));
    }
};

QTEST_MAIN(TestTarotCards)
#include "tst_tarotcards.moc"
