// The real platform services that tests can check without a desktop, and the
// form lifecycle.
#include "FakePlatform.h"
#include "platform/Form.h"
#include "platform/RealPlatform.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
int loads = 0, unloads = 0;
class frmProbe : public Form
{
public:
    QLineEdit *txt = new QLineEdit(QStringLiteral("design"), client());
protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(bool &) override { ++unloads; }
};
} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // A machine is connected when it has a route to the internet and names
    // resolve; an interface that is merely up is not enough.
    void internetCheck_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("route6");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("connected");
        const QString header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";
        const QString local = header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
        const QString withDefault = local + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QString defaultDown = local + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QString v6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                  "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
        const QString v6Loopback = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                   "00000000000000000000000000000000 ffffffff 00000001 00000000 00200201       lo\n";
        QTest::newRow("interface up, no route out") << local << "" << "localhost" << false;
        QTest::newRow("default route that is down") << defaultDown << "" << "localhost" << false;
        QTest::newRow("IPv6 default route of the loopback only") << local << v6Loopback << "localhost" << false;
        QTest::newRow("route, but no name resolves") << withDefault << "" << "nothing.invalid" << false;
        QTest::newRow("route and names") << withDefault << "" << "localhost" << true;
        QTest::newRow("IPv6 route and names") << local << v6Default << "localhost" << true;
    }
    void internetCheck()
    {
        QFETCH(QString, route);
        QFETCH(QString, route6);
        QFETCH(QString, host);
        QFETCH(bool, connected);
        QTemporaryDir dir;
        for (const auto &[name, text] : {std::pair{QString("route"), route}, std::pair{QString("ipv6_route"), route6}}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        }
        platform::RouteAndNameCheck check(dir.filePath("route"), dir.filePath("ipv6_route"), host);
        QCOMPARE(check.connected(), connected);
        // Asked again at once, the answer is the one found.
        QCOMPARE(check.connected(), connected);
    }

    void seedsInTheSameSecondDiffer()
    {
        platform::MersenneRandom a, b;
        a.randomize();
        b.randomize();
        QList<float> da, db;
        for (int i = 0; i < 4; ++i) {
            da << a.next();
            db << b.next();
        }
        QVERIFY(da != db);
    }

    void drawsStayInTheHalfOpenUnitRange()
    {
        platform::MersenneRandom r(7);
        for (int i = 0; i < 100000; ++i) {
            const float v = r.next();
            QVERIFY(v >= 0.0f && v < 1.0f);
        }
        platform::MersenneRandom x(99), y(99);
        QCOMPARE(x.next(), y.next());
    }

    void formLifecycle()
    {
        FakePlatform fake;
        loads = unloads = 0;
        QVERIFY(!isLoaded<frmProbe>());
        form<frmProbe>().txt->setText("changed");   // touching a control loads it
        QCOMPARE(loads, 1);
        form<frmProbe>().Hide();
        QCOMPARE(loads, 1);
        QVERIFY(Form::loadedForms().contains(&form<frmProbe>()));
        QVERIFY(form<frmProbe>().Unload());
        QCOMPARE(unloads, 1);
        QVERIFY(!isLoaded<frmProbe>());
        // The next touch builds it afresh in its design state.
        QCOMPARE(form<frmProbe>().txt->text(), QString("design"));
        QCOMPARE(loads, 2);
    }

    void secondCopyFindsTheLock()
    {
        platform::QtApplication first;
        QVERIFY(!first.previousInstance());
        platform::QtApplication second;
        QVERIFY(second.previousInstance());
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
