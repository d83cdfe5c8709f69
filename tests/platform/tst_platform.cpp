// The real platform services that tests can check without a desktop, and the
// form lifecycle.
#include "FakePlatform.h"
#include "platform/Form.h"
#include "platform/RealPlatform.h"

#include <QLineEdit>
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
