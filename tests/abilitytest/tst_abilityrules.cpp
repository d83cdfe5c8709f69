// The rules of the ability test without its window: items, skill levels, the
// draw, the verdict, the score, and the pictures of the two image lists.
#include "FakePlatform.h"
#include "abilitytest/AbilityPictures.h"
#include "abilitytest/AbilityTest.h"
#include "reading/CardCatalogue.h"

#include <QLocale>
#include <QSet>
#include <QTest>

using namespace abilitytest;

// Checks the ability-test rule functions and the picture lists directly. Each data-driven test
// pairs a _data table with a slot that fetches the row and compares.
class TestAbilityRules : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and sets the default locale back to C.
    // percentUsesTheUsersDecimalSeparator switches it to German, and the other percent texts
    // expect a decimal point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The expected Tarot and Sun Signs lists are in alphabetical order. Scenario 7 shows that any
    // index past 2 falls back to the numbers 1 to 12.
    void captionsOfEachScenario_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Tarot") << 0
            << QStringList{"Chariot", "Death", "Devil", "Emperor", "Empress", "Fool", "Hanged Man",
                           "Hermit", "Hierophant", "High Priestess", "Judgement", "Justice"};
        QTest::newRow("Sun Signs") << 1
            << QStringList{"Aquarius", "Aries", "Cancer", "Capricorn", "Gemini", "Leo", "Libra",
                           "Pisces", "Sagittarius", "Scorpio", "Taurus", "Virgo"};
        const QStringList numbers{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
        QTest::newRow("Numbers") << 2 << numbers;
        QTest::newRow("any other index is Numbers") << 7 << numbers;
    }
    void captionsOfEachScenario()
    {
        QFETCH(int, scenario);
        QFETCH(QStringList, captions);
        QCOMPARE(itemCaptions(scenario), captions);
    }

    // Skills 0, 1 and 2 put 4, 8 and 12 items in play, a step of four per level.
    void itemsInPlayBySkill_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("items");
        QTest::newRow("Beginner") << 0 << 4;
        QTest::newRow("Intermediate") << 1 << 8;
        QTest::newRow("Advanced") << 2 << 12;
    }
    void itemsInPlayBySkill()
    {
        QFETCH(int, skill);
        QFETCH(int, items);
        QCOMPARE(itemsInPlay(skill), items);
    }

    // The draw is floor(n * r): r = 0.25 with n = 4 gives 1, and r = 0.5 with n = 12 gives 6.
    void drawIsFloorOfNTimesR_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("index");
        const float top = 0.99999994f;   // the largest single below 1
        QTest::newRow("4, lowest") << 4 << 0.0f << 0;
        QTest::newRow("4, just below a quarter") << 4 << 0.2499999f << 0;
        QTest::newRow("4, a quarter") << 4 << 0.25f << 1;
        QTest::newRow("4, highest") << 4 << top << 3;
        QTest::newRow("8, lowest") << 8 << 0.0f << 0;
        QTest::newRow("8, highest") << 8 << top << 7;
        QTest::newRow("12, lowest") << 12 << 0.0f << 0;
        QTest::newRow("12, half") << 12 << 0.5f << 6;
        QTest::newRow("12, highest") << 12 << top << 11;
        // r = 1 would give n; the draw is held at n - 1, so n = 4 gives 3.
        QTest::newRow("a stray 1 stays in play") << 4 << 1.0f << 3;
    }
    void drawIsFloorOfNTimesR()
    {
        QFETCH(int, n);
        QFETCH(float, r);
        QFETCH(int, index);
        FakePlatform fake;
        // The fake random source is scripted with this one value, and draws confirms that
        // randomIndex took exactly one value.
        fake.random->script({r});
        QCOMPARE(platform::randomIndex(n), index);
        QCOMPARE(fake.random->draws, 1);
    }

    void numbersAsShown_data()
    {
        QTest::addColumn<QString>("decoration");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        // decorationNumber is zero-based and two digits wide. shownNumber pads the one-based
        // caption to two digits, so caption 7 shows as 07.
        QTest::newRow("first") << decorationNumber(0) << "00" << "1" << "01";
        QTest::newRow("seventh") << decorationNumber(6) << "06" << "7" << "07";
        QTest::newRow("last") << decorationNumber(11) << "11" << "12" << "12";
    }
    void numbersAsShown()
    {
        QFETCH(QString, decoration);
        QFETCH(QString, expected);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(decoration, expected);
        QCOMPARE(shownNumber(caption), shown);
    }

    void verdictMessages_data()
    {
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("text");
        QTest::addColumn<platform::Icon>("icon");
        // A right choice gives a short text with the information icon. A wrong one gives three
        // lines joined by CR LF, naming the drawn item and then the chosen one, with the warning
        // icon.
        QTest::newRow("right") << "Fool" << "Fool" << true << "Correct !" << platform::Icon::Information;
        QTest::newRow("wrong") << "Hermit" << "Fool" << false
            << "Wrong !\r\nZeph Dravimor Software's choice is Hermit\r\nYour Choice was Fool"
            << platform::Icon::Warning;
        QTest::newRow("wrong number") << "12" << "3" << false
            << "Wrong !\r\nZeph Dravimor Software's choice is 12\r\nYour Choice was 3" << platform::Icon::Warning;
    }
    void verdictMessages()
    {
        QFETCH(QString, drawn);
        QFETCH(QString, chosen);
        QFETCH(bool, correct);
        QFETCH(QString, text);
        QFETCH(platform::Icon, icon);
        const Verdict v = verdict(drawn, chosen, correct);
        QCOMPARE(v.correct, correct);
        QCOMPARE(v.text, text);
        QCOMPARE(v.icon, icon);
        QCOMPARE(v.title, QString("Zeph Dravimor Software"));
    }

    void scoreTexts_data()
    {
        QTest::addColumn<QString>("checks");   // R right, W wrong
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("info");
        // With no checks the percent text is empty rather than 0 %.
        QTest::newRow("none") << "" << "" << "0 correct out of 0 tries";
        QTest::newRow("one right") << "R" << "100 %" << "1 correct out of 1 tries";
        QTest::newRow("one wrong") << "W" << "0 %" << "0 correct out of 1 tries";
        QTest::newRow("half") << "RW" << "50 %" << "1 correct out of 2 tries";
        // Fractions keep 15 significant digits, so 1 right out of 3 gives 33.3333333333333.
        QTest::newRow("a third") << "WRW" << "33.3333333333333 %" << "1 correct out of 3 tries";
        QTest::newRow("two thirds") << "RRW" << "66.6666666666667 %" << "2 correct out of 3 tries";
        QTest::newRow("a seventh") << "WWWRWWW" << "14.2857142857143 %" << "1 correct out of 7 tries";
        QTest::newRow("two in five") << "RWWRW" << "40 %" << "2 correct out of 5 tries";
    }
    void scoreTexts()
    {
        QFETCH(QString, checks);
        QFETCH(QString, percent);
        QFETCH(QString, info);
        Score s;
        for (QChar c : checks)
            s.count(c == 'R');
        QCOMPARE(s.percentText(), percent);
        QCOMPARE(s.infoText(), info);
        // reset puts both counters back to zero.
        s.reset();
        QCOMPARE(s.tries(), 0);
        QCOMPARE(s.correct(), 0);
    }

    void percentUsesTheUsersDecimalSeparator()
    {
        // A German default locale replaces the decimal point in the percent text with a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Score s;
        for (bool right : {true, false, false})
            s.count(right);
        QCOMPARE(s.percentText(), QString("33,3333333333333 %"));
    }

    void countersStopAtTheirTop()
    {
        Score s;
        // 32767 wrong checks take the tries counter to its top, the largest 16-bit signed value.
        for (int i = 0; i < 32767; ++i)
            s.count(false);
        QCOMPARE(s.tries(), 32767);
        s.count(true);   // one more check: no overflow, the right one still counts
        QCOMPARE(s.tries(), 32767);
        QCOMPARE(s.correct(), 1);
        QCOMPARE(s.infoText(), QString("1 correct out of 32767 tries"));
        // 1 out of 32767, times 100, is 0.00305185094759972 percent, again to 15 significant
        // digits.
        QCOMPARE(s.percentText(), QString("0.00305185094759972 %"));

        Score all;
        // Three checks beyond the top leave both counters at 32767.
        for (int i = 0; i < 32770; ++i)
            all.count(true);
        QCOMPARE(all.tries(), 32767);
        QCOMPARE(all.correct(), 32767);   // never more right checks than checks
        QCOMPARE(all.percentText(), QString("100 %"));
    }

    void tarotPicturesShowTheirItems()
    {
        // Each Tarot caption maps to a major card whose name ends with that caption, and the
        // twelve cards must all be different.
        const QStringList captions = itemCaptions(Tarot);
        QSet<int> cards;
        for (int i = 0; i < captions.size(); ++i) {
            const int card = abilitypictures::tarotCard(i);
            QVERIFY2(CardCatalogue::isMajor(card), qPrintable(captions[i]));
            QVERIFY2(CardCatalogue::name(card).endsWith(captions[i]), qPrintable(CardCatalogue::name(card)));
            cards << card;
        }
        QCOMPARE(cards.size(), 12);
    }

    void picturesOfBothLists_data()
    {
        QTest::addColumn<bool>("cardsFolder");
        QTest::newRow("card faces beside the program") << true;
        QTest::newRow("no card faces") << false;
    }
    // Runs once with the card faces present and once with an empty temporary folder given to the
    // fake platform, so that no face file is found.
    void picturesOfBothLists()
    {
        QFETCH(bool, cardsFolder);
        QTemporaryDir empty;
        FakePlatform fake(cardsFolder ? QString() : empty.path());
        for (int list : {0, 1}) {
            QSet<size_t> distinct;
            for (int number = 1; number <= 12; ++number) {
                const QImage img = abilitypictures::picture(list, number).toImage();
                // Every picture in both lists is 142 by 250 pixels and comes back identical each
                // time it is asked for.
                QCOMPARE(img.size(), QSize(142, 250));
                QCOMPARE(abilitypictures::picture(list, number).toImage(), img);   // asked again: the same
                if (list == 0) {
                    // The card's face scaled to the box, or a plain card where no face is.
                    const QImage face(CardCatalogue::faceFile(platform::app().programFolder(), QStringLiteral("r"),
                                                              abilitypictures::tarotCard(number - 1)));
                    // Confirms the test setup: a face file loads only in the run that has card
                    // faces.
                    QCOMPARE(face.isNull(), !cardsFolder);
                    if (cardsFolder)
                        QCOMPARE(img, QPixmap::fromImage(face.scaled(142, 250, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation)).toImage());
                    else
                        QCOMPARE(img.pixelColor(71, 125), QColor(246, 236, 206));
                }
                // Hashing the raw pixel bytes must give twelve distinct values per list, so no two
                // numbers share a picture.
                distinct << qHash(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
            }
            QCOMPARE(distinct.size(), 12);
        }
        // Numbers 0 and 13, which fall outside 1 to 12, give a null picture.
        QVERIFY(abilitypictures::picture(0, 0).isNull());
        QVERIFY(abilitypictures::picture(1, 13).isNull());
    }
};

QTEST_MAIN(TestAbilityRules)
#include "tst_abilityrules.moc"
