/*
 * Table-driven Qt tests pin ScrambleText and UnscrambleText to exact Windows-1252 codes.
 * Scrambling adds 85 to each character's code and unscrambling subtracts it. Any character whose
 * result falls outside the code page is dropped, not wrapped. The codes helper turns a result into
 * numbers so each row compares codes, and a separate table checks that cp1252::character and
 * cp1252::code map each way.
 */
#include "shell/Scramble.h"

#include <QTest>

class TestScramble : public QObject
{
    Q_OBJECT
private:
    // Turns each character into its Windows-1252 code so that rows can state scrambled output as
    // plain numbers.
    static QList<int> codes(const QString &s)
    {
        QList<int> out;
        for (QChar c : s)
            out << cp1252::code(c);
        return out;
    }

private slots:
    void scramble_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QList<int>>("scrambled");
        QTest::newRow("empty") << QString() << QList<int>{};
        // 'a' is 97, and 97 + 85 = 182; each following letter moves up by one.
        QTest::newRow("abc") << "abc" << QList<int>{182, 183, 184};
        QTest::newRow("Duration") << "Duration" << QList<int>{153, 202, 199, 182, 201, 190, 196, 195};
        // '1' (49) becomes 134 and '/' (47) becomes 132.
        QTest::newRow("date") << "1/2/2011" << QList<int>{134, 132, 135, 132, 135, 133, 134, 134};
        // e-acute is 233: 233 + 85 leaves the code page and is dropped.
        QTest::newRow("accent dropped") << QString::fromUtf8("caf\u00e9s") << QList<int>{184, 182, 187, 200};
    }
    void scramble()
    {
        QFETCH(QString, plain);
        QFETCH(QList<int>, scrambled);
        const QString s = ScrambleText(plain);
        QCOMPARE(codes(s), scrambled);
    }

    void roundTripKeepsLowCodes()
    {
        const QString text = QStringLiteral("Velquen: Celtic Cross, 1/2/2011 - Q? (yes & no)");
        QCOMPARE(UnscrambleText(ScrambleText(text)), text);
        // Every code 0..170 goes out and comes back.
        QString all;
        // 170 is the highest code that survives, since 170 + 85 = 255 is the top of the code page.
        for (int c = 0; c <= 170; ++c)
            all.append(cp1252::character(c));
        QCOMPARE(UnscrambleText(ScrambleText(all)), all);
    }

    void unscrambleDropsLowCodes()
    {
        // Digits (48..57) have no image below 85; 'a' (97) becomes 12.
        QCOMPARE(codes(UnscrambleText(QStringLiteral("1a2"))), QList<int>{12});
    }

    void codePageTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("character");
        QTest::newRow("euro") << 0x80 << QString(QChar(0x20AC));
        QTest::newRow("pilcrow") << 182 << QString(QChar(0x00B6));
        QTest::newRow("middle dot") << 183 << QString(QChar(0x00B7));
        QTest::newRow("left quote") << 0x91 << QString(QChar(0x2018));
        QTest::newRow("Y diaeresis") << 0x9F << QString(QChar(0x0178));
        // 0x81 has no character in Windows-1252, and the table maps it to the Unicode code point
        // with the same number in both directions.
        QTest::newRow("undefined 0x81") << 0x81 << QString(QChar(0x0081));
    }
    void codePageTable()
    {
        QFETCH(int, code);
        QFETCH(QString, character);
        QCOMPARE(QString(cp1252::character(code)), character);
        QCOMPARE(cp1252::code(character.at(0)), code);
    }

    void charactersOutsideTheCodePageAreDropped()
    {
        // U+263A has no Windows-1252 code, so it vanishes and the result equals the scramble of
        // "ab".
        QCOMPARE(ScrambleText(QString::fromUtf8("a\u263Ab")), ScrambleText("ab"));
    }
};

// Runs the tests without an application object, since they handle only strings.
QTEST_APPLESS_MAIN(TestScramble)
#include "tst_scramble.moc"
