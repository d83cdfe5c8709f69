// The about box: every text shows whole inside the box, and its links open
// the publisher's pages.
#include "FakePlatform.h"
#include "shell/WebPages.h"
#include "shell/frmAbout.h"

#include <QTest>

// Whether all of a label's text lies inside the label.
static bool textFits(const QLabel *label)
{
    // contentsRect() leaves out the frame and margins, so every check below measures only the room
    // the text can really use.
    const QRect room = label->contentsRect();
    // A wrapping label is judged by the height it needs at the room's width; for example, needing
    // 48 pixels in a 40-pixel room fails.
    if (label->wordWrap())
        return label->heightForWidth(room.width()) <= room.height();
    const QFontMetrics metrics(label->font());
    // Without wrapping, each hard line break starts a new line, so each line's width is checked on
    // its own against the room.
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    // The label's preferred size must also fit its actual size, and the stacked lines must fit in
    // height; leading is added back because the last line needs no gap below it. For example,
    // three lines at spacing 16 with leading 1 give 48, which passes a 47-pixel room.
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height()
        && metrics.lineSpacing() * lines.size() <= room.height() + metrics.leading();
}

// The order must match the row names in everyTextShowsWhole_data, because each row passes only an
// index into this list.
static QList<QLabel *> labelsOf(frmAbout &about)
{
    return {about.Label2, about.Label1, about.lblHomePage, about.Label3, about.lblCoBrand};
}

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    // Unloading every form after each test means the next test starts with freshly loaded forms.
    void cleanup() { unloadAllFormsForTest(); }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<int>("index");   // in labelsOf()
        int i = 0;
        // Row i is named after the label at index i of labelsOf(), so a failure names the label
        // that broke.
        for (const char *name : {"Label2", "Label1", "lblHomePage", "Label3", "lblCoBrand"})
            QTest::newRow(name) << i++;
    }
    void everyTextShowsWhole()
    {
        QFETCH(int, index);
        FakePlatform fake;
        frmAbout &about = form<frmAbout>();
        about.Show();
        const QList<QLabel *> labels = labelsOf(about);
        QLabel *shown = labels.at(index);
        QVERIFY(shown->isVisible());
        QVERIFY2(textFits(shown), qPrintable(shown->text()));
        // The label's whole rectangle must lie within the client area; on failure the message
        // gives its position, its size and the box's width.
        QVERIFY2(about.client()->rect().contains(shown->geometry()),
                 qPrintable(QStringLiteral("it lies at %1,%2 %3x%4 in a box %5 wide")
                                .arg(shown->x()).arg(shown->y()).arg(shown->width()).arg(shown->height())
                                .arg(about.client()->width())));
        // No text covers another, nor the OK button.
        for (QLabel *other : labels)
            if (other != shown)
                QVERIFY2(!shown->geometry().intersects(other->geometry()), qPrintable(other->text()));
        // The OK button is checked on its own because it is not one of the labels walked above.
        QVERIFY(!shown->geometry().intersects(about.cmdOK->geometry()));
    }

    void homePageLinkNamesTheWholeAddress()
    {
        FakePlatform fake;
        frmAbout &about = form<frmAbout>();
        about.Show();
        const QString address = webpages::address(QStringLiteral("home-page"));
        QCOMPARE(about.lblHomePage->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("Click here to visit ") + address);
        QVERIFY(about.lblHomePage->font().underline());
        // The click lands at the label's centre, and fake.web records each opened address, so the
        // list must hold exactly the home-page address.
        QTest::mouseClick(about.lblHomePage, Qt::LeftButton, {}, about.lblHomePage->rect().center());
        QCOMPARE(fake.web->opened, QStringList{address});
        QTest::mouseClick(about.lblCoBrand, Qt::LeftButton, {}, about.lblCoBrand->rect().center());
        // last() is used because the list already holds the home page from the first click.
        QCOMPARE(fake.web->opened.last(), webpages::address(QStringLiteral("fully-branded")));
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
