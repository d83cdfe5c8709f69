/*
 * Builds the about dialog by hand at fixed twip positions on a purple client area: picture, title,
 * description, two link labels and an OK button. The home-page link's width is known only once its
 * text is set, so the constructor checks it against the box and rewraps it when needed. OK, Escape
 * and Return all end in the same Unload.
 */
#include "shell/frmAbout.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "shell/Icons.h"
#include "shell/WebPages.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout()
{
    setWindowTitle(QStringLiteral("Zeph Orvelle v1.30"));
    setWindowIcon(QIcon(icons::program()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();
    colours::paint(this, colours::purple, Qt::white);

    Picture1 = new QLabel(c);
    twips::place(Picture1, 120, 120, 480, 480);
    Picture1->setPixmap(icons::program());

    Label2 = new QLabel(QStringLiteral("Zeph Orvelle v1.30"), c);
    Label2->setFont(twips::verdana(9.75, true));
    // The label is sized to its text before it moves, so only its top-left corner is fixed in
    // twips.
    Label2->adjustSize();
    twips::move(Label2, 960, 120);

    Label1 = new QLabel(QStringLiteral(
        "Zeph Orvelle brings together a test of your psychic ability, tarot readings and dictionaries of "
        "psychic and of tarot terms. Psychism and Tarot reading have been very popular methods of esoteric "
        "divination since the ancient ages. These techniques can provide you with an insight into the "
        "future as reflected in the stars."), c);
    twips::place(Label1, 120, 600, 6615, 1035);
    Label1->setFont(twips::verdana(8.25));
    Label1->setWordWrap(true);

    // The address is built once, so the label's text and the width check below show the same
    // address that GoToHomePage opens.
    const QString homePage = webpages::address(QStringLiteral("home-page"));
    lblHomePage = new ClickLabel(QStringLiteral("Click here to visit ") + homePage, c);
    lblHomePage->setFont(twips::verdana(8.25));
    lblHomePage->setLink(true);
    // This must come before the width check, which reads the width the text needs.
    lblHomePage->adjustSize();
    twips::move(lblHomePage, 2640, 1800);

    Label3 = new QLabel(QStringLiteral(
        "Home Business Opportunity. Start your own Internet business and make money online. Get this "
        "software fully branded for your website."), c);
    twips::place(Label3, 240, 2160, 6495, 555);
    Label3->setFont(twips::verdana(8.25, true));
    Label3->setWordWrap(true);

    lblCoBrand = new ClickLabel(QStringLiteral("Click here for more details."), c);
    lblCoBrand->setFont(twips::verdana(8.25));
    lblCoBrand->setLink(true);
    lblCoBrand->adjustSize();
    twips::move(lblCoBrand, 4320, 2880);

    // The address is longer than the room right of the link's place: the link
    // goes on two lines, centred across the box, clear of the text below it.
    const int boxRight = twips::px(6825 - 120);
    // The right margin lies 120 twips in from the 6825-twip client width; a link that ends past it
    // is redrawn on two centred lines.
    if (lblHomePage->x() + lblHomePage->width() > boxRight) {
        lblHomePage->setText(QStringLiteral("Click here to visit\n") + homePage);
        lblHomePage->setAlignment(Qt::AlignHCenter);
        lblHomePage->adjustSize();
        // The label keeps its current top unless the taller two-line text would run into Label3;
        // in that case its bottom is lifted to Label3's top.
        const int top = qMin(lblHomePage->y(), Label3->y() - lblHomePage->height());
        // qMax keeps the left edge on the box when the label is wider than the whole client area.
        lblHomePage->move(qMax(0, (twips::px(6825) - lblHomePage->width()) / 2), top);
    }

    auto *line = new QFrame(c);
    line->setFrameShape(QFrame::HLine);
    colours::paint(line, Qt::white, Qt::white);
    line->setGeometry(0, twips::px(3150), twips::px(6900), 2);

    cmdOK = new QPushButton(QStringLiteral("OK"), c);
    twips::place(cmdOK, 5400, 3240, 1260, 345);
    colours::paint(cmdOK, colours::buttonGrey, Qt::black);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    // The details link opens the fully branded page.
    connect(lblCoBrand, &ClickLabel::clicked, this, [] { GoToFullBrandPage(); });
    connect(lblHomePage, &ClickLabel::clicked, this, [] { GoToHomePage(); });

    setClientSizeTw(6825, 3675);
    centreOnScreen();
}

void frmAbout::keyPressEvent(QKeyEvent *e)
{
    // OK is both the default and the cancel button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The click runs the same Unload that the button's signal is connected to; any other key
        // goes on to Form.
        cmdOK->click();
        return;
    }
    Form::keyPressEvent(e);
}
