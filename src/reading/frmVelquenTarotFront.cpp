/*
 * Builds the querent form, filters what is typed into its name and country boxes, and hands the
 * querent on to the next window. The constructor lays out every control in twips and wires the
 * buttons and menu items to the handlers. Form_Load then fills the three date lists, which the
 * reset handlers and dateOfBirth read by index or by text. Next, as a button or a menu item,
 * pushes the querent into the set-up form and swaps the windows. Open Previous Record loads a
 * saved reading into the auto board and shows the reading window, and the key filter lets only
 * letters, space, backspace and delete into the name and country boxes.
 */
#include "reading/frmVelquenTarotFront.h"
#include "board/frmVelquenAuto.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "reading/ReadingFile.h"
#include "reading/TarotArt.h"
#include "reading/frmVelquenTarot.h"
#include "shell/HelpMenu.h"
#include "shell/BrandTexts.h"
#include "shell/Icons.h"
#include "shell/MDIIstrelle.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"

#include <QKeyEvent>

namespace {

// A bold 9.75-point label is sized to its text before it is moved, so only its top-left corner
// comes from the twips position.
QLabel *plainLabel(const QString &text, QWidget *parent, double left, double top)
{
    auto *l = new QLabel(text, parent);
    l->setFont(twips::verdana(9.75, true));
    l->adjustSize();
    twips::move(l, left, top);
    return l;
}

// A push button with an explicit twips box, in the form's bold font and peach colour, used for the
// four buttons along the bottom.
QPushButton *button(const QString &caption, QWidget *parent, double left, double top, double width, double height)
{
    auto *b = new QPushButton(caption, parent);
    twips::place(b, left, top, width, height);
    b->setFont(twips::verdana(9.75, true));
    colours::paint(b, QColor(255, 224, 192), Qt::black);
    return b;
}

// The character code a key press types, as the key filter sees it: control
// chords count as their control codes; keys that type nothing give -1.
int typedCode(const QKeyEvent *e)
{
    // Ctrl with a letter maps to 1 to 26 by the letter's distance from A, whatever text the event
    // carries: Ctrl+C gives 3 and Ctrl+V gives 22.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString text = e->text();
    // When Backspace and Delete carry no text they are mapped to their ASCII codes 8 and 127;
    // arrows, Shift and other keys that type nothing give -1.
    if (text.isEmpty()) {
        if (e->key() == Qt::Key_Backspace)
            return 8;
        if (e->key() == Qt::Key_Delete)
            return 127;
        return -1;
    }
    // Only the first UTF-16 unit counts, so a non-ASCII letter such as é gives 233.
    return text.at(0).unicode();
}

const QString kMonths[12] = {"January", "February", "March", "April", "May", "June", "July",
                             "August", "September", "October", "November", "December"};

} // namespace

frmVelquenTarotFront::frmVelquenTarotFront()
{
    setWindowTitle(QStringLiteral("Zeph Velquen"));
    setWindowIcon(QIcon(icons::tool(3)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();

    Image1 = new QLabel(c);
    // The negative origin shifts the collage up and left, so only part of the 9000 by 6000 twip
    // picture falls inside the client area.
    twips::place(Image1, -3060, -870, 9000, 6000);
    Image1->setPixmap(tarotart::collage());

    Label6 = new ClickLabel(brand::kForumText, c);
    twips::place(Label6, 52, 60, 5520, 465);
    Label6->setFont(twips::verdana(8.25));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignCenter);
    colours::paint(Label6, QColor(), Qt::blue);
    Label6->setCursor(Qt::PointingHandCursor);

    lblName = plainLabel(QStringLiteral("Name"), c, 180, 630);
    lblAge = plainLabel(QStringLiteral("Date of Birth"), c, 180, 1050);
    lblCountry = plainLabel(QStringLiteral("Country"), c, 180, 1500);
    lblQuestion = plainLabel(QStringLiteral("Question"), c, 120, 2437);

    txtName = new QLineEdit(c);
    twips::place(txtName, 1620, 510, 3855, 375);
    cmbDate = new QComboBox(c);
    twips::place(cmbDate, 1620, 960, 975, 360);
    cmbMonth = new QComboBox(c);
    twips::place(cmbMonth, 2700, 960, 1695, 360);
    cmbYear = new QComboBox(c);
    twips::place(cmbYear, 4500, 960, 975, 360);
    txtCountry = new QLineEdit(c);
    twips::place(txtCountry, 1620, 1410, 3855, 375);
    txtQuestion = new QPlainTextEdit(c);
    twips::place(txtQuestion, 1620, 1890, 3855, 1335);
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtQuestion->setTabChangesFocus(true);
    for (QWidget *w : {static_cast<QWidget *>(txtName), static_cast<QWidget *>(cmbDate),
                       static_cast<QWidget *>(cmbMonth), static_cast<QWidget *>(cmbYear),
                       static_cast<QWidget *>(txtCountry), static_cast<QWidget *>(txtQuestion)})
        w->setFont(twips::verdana(9.75, true));

    cmdCancel = button(QStringLiteral("&Exit"), c, 1830, 3270, 1215, 375);
    cmdReset = button(QStringLiteral("&Reset"), c, 3060, 3270, 1215, 375);
    cmdNext = button(QStringLiteral("&Next"), c, 4290, 3270, 1215, 375);
    cmdOpen = button(QStringLiteral("&Open Previous Record"), c, 1620, 3720, 3855, 495);
    cmdOpen->setFont(twips::verdana(8.25, true));

    fraFullBrand = new QGroupBox(c);
    twips::place(fraFullBrand, 0, 4320, 5985, 1215);
    colours::paint(fraFullBrand, Qt::white);
    lblCobrand = new QLabel(brand::kCobrandText, fraFullBrand);
    lblFullBrand = new QLabel(brand::kFullBrandText, fraFullBrand);
    for (QLabel *l : {lblCobrand, lblFullBrand}) {
        twips::place(l, 120, 165, 5745, 900);
        l->setFont(twips::verdana(8.25, true));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        colours::paint(l, Qt::white, Qt::blue);
    }

    // Tab order: name, day, month, year, country, question, Next, Reset, Exit, Open.
    QWidget *order[] = {txtName, cmbDate, cmbMonth, cmbYear, txtCountry, txtQuestion,
                        cmdNext, cmdReset, cmdCancel, cmdOpen};
    // Each pass links one control to the next, so the ten entries give nine setTabOrder calls that
    // form a single chain.
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuReset = mnuFile->addAction(QStringLiteral("&Reset"), this, [this] { mnuReset_Click(); });
    mnuNext = mnuFile->addAction(QStringLiteral("N&ext"), this, [this] { mnuNext_Click(); });
    mnuFile->addSeparator();
    // Exit on the menu goes through the same handler as the Exit button, so both end in Unload.
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, [this] { cmdCancel_Click(); });
    mnuHelpMenu = bar->addMenu(QStringLiteral("Help"));
    const HelpMenuItems help = fillHelpMenu(mnuHelpMenu, QStringLiteral("Check For Software Update"),
                                            QStringLiteral("About &Software"), QStringLiteral("Onine &Help"),
                                            QStringLiteral("Visit Us &Online"));
    // mnuHelp holds the online-help item and mnuOnline holds the home-page item, as fillHelpMenu
    // returns them.
    mnuHelp = help.online;
    mnuOnline = help.visit;
    mnuUpdate = help.update;
    mnuSoftware = help.about;
    // Given the menu bar as its container, makeMoneyItem leaves the hidden item off it, so the
    // item belongs to the form but sits on no menu.
    mnuMakeMoney = makeMoneyItem(this, bar);

    connect(Label6, &ClickLabel::clicked, this, [] { GoToHomePage(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    // Only these two boxes are filtered; the question box and the date lists take any key.
    txtName->installEventFilter(this);
    txtCountry->installEventFilter(this);

    setClientSizeTw(5925, 5325);
    centreOnScreen();
}

void frmVelquenTarotFront::Form_Load()
{
    // Each load appends to the lists: 31 days whatever the month, the twelve months, and 151 years
    // from 1900 to 2050.
    for (int day = 1; day <= 31; ++day)
        cmbDate->addItem(QString::number(day));
    for (const QString &month : kMonths)
        cmbMonth->addItem(month);
    for (int year = 1900; year <= 2050; ++year)
        cmbYear->addItem(QString::number(year));
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    // Index 80 is 1900 plus 80, so the year starts at 1980; cmdReset_Click relies on the same
    // index.
    cmbYear->setCurrentIndex(80);
}

void frmVelquenTarotFront::Form_Unload(bool &)
{
    // Closing this form brings the launcher window back.
    form<frmMain>().Show();
}

QString frmVelquenTarotFront::dateOfBirth() const
{
    // Day first with single spaces, for example "1 January 1980".
    return cmbDate->currentText() + QLatin1Char(' ') + cmbMonth->currentText() + QLatin1Char(' ')
        + cmbYear->currentText();
}

Querent frmVelquenTarotFront::querent() const
{
    return {txtName->text(), dateOfBirth(), txtCountry->text(), txtQuestion->toPlainText()};
}

void frmVelquenTarotFront::cmdNext_Click()
{
    const QString dob = dateOfBirth();
    // The first touch loads the set-up form, whose load reads the public
    // fields as they stand now.
    form<frmVelquenTarot>().showQuerent(querent());
    // The public fields are written after showQuerent has already put the new values into the
    // set-up form's querent boxes.
    strName = txtName->text();
    strDOB = dob;
    strCountry = txtCountry->text();
    strQ = txtQuestion->toPlainText();
    form<frmVelquenTarot>().Show();
    Hide();
}

void frmVelquenTarotFront::mnuNext_Click()
{
    strName = txtName->text();
    strCountry = txtCountry->text();
    strQ = txtQuestion->toPlainText();
    // Unlike the button, the menu item also fills the three date fields and writes strDOB month
    // first: day 1, January, 1980 gives "January 1, 1980", while querent() still hands the set-up
    // form's boxes "1 January 1980".
    strDate = cmbDate->currentText();
    strMonth = cmbMonth->currentText();
    strYear = cmbYear->currentText();
    strDOB = strMonth + QLatin1Char(' ') + strDate + QStringLiteral(", ") + strYear;
    // Here the fields are set before the set-up form is first touched, so its load reads the new
    // values.
    form<frmVelquenTarot>().showQuerent(querent());
    form<frmVelquenTarot>().Show();
    Hide();
}

void frmVelquenTarotFront::clearBoxes()
{
    txtName->setText(QString());
    txtCountry->setText(QString());
    txtQuestion->setPlainText(QString());
}

void frmVelquenTarotFront::cmdReset_Click()
{
    clearBoxes();
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(80);
    txtName->setFocus();
}

void frmVelquenTarotFront::mnuReset_Click()
{
    clearBoxes();
    // This resets by text rather than by index; with the lists Form_Load builds, "1", "January"
    // and "1980" are the same items as indexes 0, 0 and 80.
    cmbDate->setCurrentText(QStringLiteral("1"));
    cmbMonth->setCurrentText(QStringLiteral("January"));
    cmbYear->setCurrentText(QStringLiteral("1980"));
    txtName->setFocus();
}

void frmVelquenTarotFront::cmdCancel_Click()
{
    Unload();
}

void frmVelquenTarotFront::cmdOpen_Click()
{
    // When OpenReading gives no value, nothing changes; otherwise the count goes to the auto
    // board's DONE1.
    const std::optional<qint16> count = OpenReading(this);
    if (!count)
        return;
    qint16 no = *count;
    form<frmVelquenAuto>().DONE1(no);
    MDIIstrelle &m = form<MDIIstrelle>();
    // The reading window gets whatever the querent boxes hold at this moment, and this form stays
    // shown.
    m.reading->showQuerent(querent());
    m.Show();
}

bool frmVelquenTarotFront::acceptedKey(int code)
{
    // Only ASCII letters, space, backspace (8) and delete (127) pass: '5' (53), '-' (45) and
    // Ctrl+V (22) are all refused.
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ' || code == 8
        || code == 127;
}

bool frmVelquenTarotFront::eventFilter(QObject *watched, QEvent *event)
{
    // Other events, and events for other watched objects, go to the base filter untouched.
    if (event->type() != QEvent::KeyPress || (watched != txtName && watched != txtCountry))
        return Form::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Tab moves the focus before any box sees it.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const int code = typedCode(key);
    // Returning false lets the key through: keys that type nothing (code -1), such as arrows and
    // Home, and accepted characters.
    if (code < 0 || acceptedKey(code))
        return false;
    QLineEdit *box = watched == txtName ? txtName : txtCountry;
    // A refused key raises a message that names the box, puts the focus back on that box and
    // returns true, so the character never reaches the box.
    platform::msgBox(box == txtName ? QStringLiteral("Name cannot contain Numbers and Special Characters")
                                    : QStringLiteral("Country cannot contain Numbers and Special Characters"),
                     platform::Buttons::OK, platform::Icon::Information);
    box->setFocus();
    return true;
}
