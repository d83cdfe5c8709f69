/*
 * Builds and drives the exit screen. The constructor lays out the title, the promotional label,
 * the home-page check box, the Exit button, the publisher panel and the tell-a-friend frame, then
 * sets the tab order and the initial focus. Form_Load fills in the title and icon, draws one of
 * the four promotional texts and makes the window topmost. The tell-a-friend boxes show hint
 * texts, which the event filter clears on focus-in and restores on focus-out, and the two e-mail
 * boxes refuse a typed space. Submitting trims the five entries into the shared globals, checks
 * the two addresses and then sends. Exit, or unloading this form, unloads all forms.
 */
#include "shell/frmNagScreen2.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "shell/Icons.h"
#include "shell/TellAFriend.h"
#include "shell/UnloadAllForms.h"
#include "shell/WebPages.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

const QColor kNavy{0, 0, 128};

QString title() { return QStringLiteral("Zeph Orvelle v1.30"); }

// A frame of this screen, with a navy background and a white bold caption; the caller places it.
QGroupBox *navyFrame(const QString &caption, QWidget *parent)
{
    auto *f = new QGroupBox(caption, parent);
    f->setFont(twips::verdana(9.75, true));
    colours::paint(f, kNavy, Qt::white);
    return f;
}

// A single-line box that starts out holding its hint. The cursor is put at the start so that a
// hint wider than the box shows its beginning.
QLineEdit *textBox(const QString &text, QWidget *parent)
{
    auto *t = new QLineEdit(text, parent);
    t->setFont(twips::sansSerif(8.25));
    colours::paint(t, Qt::white, Qt::black);
    t->setCursorPosition(0);
    return t;
}

// A one-line label whose designed font (Verdana) is narrower than the one
// this system puts in its place: smaller steps until its text fits.
void fitToWidth(QLabel *label)
{
    // Shrinks the font in 0.25-point steps and never below 6 points. The label must already be
    // placed, because its width is the limit. For a 9-point text that is too wide, the loop tries
    // 8.75, then 8.5, and so on until the measured advance fits.
    QFont f = label->font();
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(label->text()) > label->width())
        f.setPointSizeF(f.pointSizeF() - 0.25);
    label->setFont(f);
}

// The hint texts of the tell-a-friend boxes, one-line or not: a box still
// showing its hint is emptied as it takes the focus, and an empty box shows
// its hint again as it loses it.
template <class Box>
void clearHint(Box *box, const QString &hint)
{
    // Compares the trimmed text with the hint, so a box holding the hint with spaces around it is
    // emptied too.
    if (trimSpaces(box->text()) == hint)
        box->setText(QString());
}

template <class Box>
void restoreHint(Box *box, const QString &hint)
{
    // A box holding only spaces counts as empty and gets its hint back.
    if (trimSpaces(box->text()).isEmpty())
        box->setText(hint);
}

void refuseSpace(QLineEdit *box, qint16 &keyAscii)
{
    // Only the space character, code 32, is refused; any other key passes through unchanged.
    if (keyAscii != 32)
        return;
    tellafriend::refuse(QStringLiteral("Email Address Cannot Contain Space"));
    // Zero tells eventFilter to swallow the key. The focus is then put back on the box after the
    // message.
    keyAscii = 0;
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace

using namespace tellafriend;

// ---- MultiLineTextBox -------------------------------------------------------

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves the focus instead of inserting a tab, so this box takes part in the form's tab
    // order. The vertical scroll bar shows even when the text fits.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

QString MultiLineTextBox::text() const
{
    QString t = toPlainText();
    // Each line feed becomes a carriage return plus a line feed, so two lines read as the first
    // line, CR, LF, then the second line.
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString t = text;
    // CR LF pairs are converted first and lone CRs after that, so a CR LF pair yields one line
    // break rather than two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

// ---- the form ---------------------------------------------------------------

frmNagScreen2::frmNagScreen2()
{
    // A title bar with a close box only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Shown above the other windows, but never activated by being shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *c = client();
    colours::paint(this, Qt::white, Qt::black);
    c->setFont(twips::sansSerif(8.25));

    picNagscreen2Icon = new QLabel(c);
    twips::place(picNagscreen2Icon, 360, 120, 540, 540);
    picNagscreen2Icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblNagScreen2Caption = new QLabel(c);
    twips::move(lblNagScreen2Caption, 1080, 240);
    lblNagScreen2Caption->setFont(twips::sansSerif(18));

    // Starts with promotional text 1; Form_Load replaces it with one of the four drawn at random.
    Label2 = new QLabel(exitscreen::kPromotionalTexts[1], c);
    twips::place(Label2, 120, 840, 6975, 1095);
    Label2->setFont(twips::verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colours::paint(Label2, Qt::white, Qt::black);

    Check1 = new QCheckBox(QStringLiteral("Click Here To Visit ") + webpages::kSiteHost + QStringLiteral(" Now"), c);
    twips::place(Check1, 30, 2040, 7185, 555);
    Check1->setFont(twips::verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    colours::paint(Check1, QColor(), QColor(0, 0, 192));
    // The check box works as a link: Check1_Click opens the home page and clears the tick again.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });

    cmdClose = new QPushButton(QStringLiteral("E&xit"), c);
    twips::place(cmdClose, 6000, 2760, 1245, 375);
    colours::paint(cmdClose, colours::buttonGrey, Qt::black);
    // Exit unloads every form, which ends the program.
    connect(cmdClose, &QPushButton::clicked, this, [] { UnloadAllForms(); });

    Frame2 = navyFrame(QStringLiteral("Refer A Friend"), c);
    twips::place(Frame2, 120, 3240, 7065, 1455);
    buildTellAFriend();

    Frame6 = navyFrame(QStringLiteral("Download Quorvale Softwares"), c);
    twips::place(Frame6, 7320, 120, 3735, 4575);
    Label3 = new QLabel(exitscreen::kOtherProgramsText, Frame6);
    twips::place(Label3, 120, 360, 3495, 3855);
    Label3->setFont(twips::verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colours::paint(Label3, QColor(), Qt::white);
    lblGoToHome = new ClickLabel(QStringLiteral("Click Here To Visit Quorvale Softwares"), Frame6);
    twips::place(lblGoToHome, 75, 4250, 3585, 210);
    lblGoToHome->setFont(twips::verdana(9, true, true));
    lblGoToHome->setLink(true);
    // Fitted after placement, so that the label's width is known.
    fitToWidth(lblGoToHome);
    colours::paint(lblGoToHome, QColor(), QColor(255, 255, 0));
    connect(lblGoToHome, &ClickLabel::clicked, this, [] { GoToSoftwaresPage(); });

    // Tab order: Exit, the link box, then the tell-a-friend controls in the
    // order of the frame.
    const QList<QWidget *> order{cmdClose, Check1, txtName, cmdSubmit, txtEmail,
                                 txtFriendEmail, txtFriendName, txtMessage};
    // Chains each widget to the next, pair by pair, so Tab follows the list order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The Exit button holds the focus when the window first becomes active.
    cmdClose->setFocus(Qt::OtherFocusReason);

    setClientSizeTw(11115, 4725);
    centreOnScreen();
}

void frmNagScreen2::buildTellAFriend()
{
    // Each box starts out holding its own hint constant; clearHint and restoreHint compare against
    // the same constant.
    txtName = textBox(kNameHint, Frame2);
    twips::place(txtName, 85, 360, 3375, 285);
    txtEmail = textBox(kEmailHint, Frame2);
    twips::place(txtEmail, 3600, 360, 3375, 285);
    txtFriendName = textBox(kFriendNameHint, Frame2);
    twips::place(txtFriendName, 85, 720, 3375, 285);
    txtFriendEmail = textBox(kFriendEmailHint, Frame2);
    twips::place(txtFriendEmail, 3600, 720, 3375, 285);

    // Below the frame's lower edge: never seen, yet reached by Tab and sent.
    txtMessage = new MultiLineTextBox(Frame2);
    txtMessage->setFont(twips::sansSerif(8.25));
    colours::paint(txtMessage, Qt::white, Qt::black);
    txtMessage->setText(kMessageHint + QStringLiteral("\r\n"));
    twips::place(txtMessage, 4800, 3600, 1815, 495);

    cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), Frame2);
    twips::place(cmdSubmit, 1920, 1080, 3375, 285);
    cmdSubmit->setFont(twips::verdana(8.25, true));
    colours::paint(cmdSubmit, colours::buttonGrey, Qt::black);
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });

    // The filter is installed on the five text boxes only. eventFilter routes their focus and key
    // events to the handlers below.
    for (QWidget *box : {static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtEmail),
                         static_cast<QWidget *>(txtFriendName), static_cast<QWidget *>(txtFriendEmail),
                         static_cast<QWidget *>(txtMessage)})
        box->installEventFilter(this);
}

void frmNagScreen2::Form_Load()
{
    lblNagScreen2Caption->setText(title());
    // Resizes the caption to fit its new text, because the constructor only moved it and never
    // sized it.
    lblNagScreen2Caption->adjustSize();
    setWindowTitle(title());

    const QPixmap icon = icons::program(32);
    setWindowIcon(QIcon(icon));
    picNagscreen2Icon->setPixmap(icon);

    platform::randomize();
    // randomIndex(4) gives 0 to 3, so any of the four texts can be drawn.
    Label2->setText(exitscreen::kPromotionalTexts[platform::randomIndex(4)]);

    // Topmost.  The window is not shown here: the load is usually caused by
    // a Hide from the launcher's tool buttons, and a shown-then-hidden window
    // would flash.  The Show that follows (or the launcher's later one) puts
    // it on screen, topmost and not activated.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void frmNagScreen2::Form_Unload(bool &)
{
    // Closing the exit screen in any way ends the run by unloading every form.
    UnloadAllForms();
}

void frmNagScreen2::Check1_Click()
{
    // The box is unticked before the page opens, so it never stays ticked.
    if (Check1->isChecked()) {
        Check1->setChecked(false);   // runs this handler once more, which does nothing
        GoToHomePage();
    }
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves of the focus between controls; switching windows (and
        // the message boxes) leaves the boxes alone.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // Each watched box maps to its own GotFocus and LostFocus pair; an event from any other
        // object changes nothing here.
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == txtName)
            in ? txtName_GotFocus() : txtName_LostFocus();
        else if (watched == txtEmail)
            in ? txtEmail_GotFocus() : txtEmail_LostFocus();
        else if (watched == txtFriendName)
            in ? txtFriendName_GotFocus() : txtFriendName_LostFocus();
        else if (watched == txtFriendEmail)
            in ? txtFriendEmail_GotFocus() : txtFriendEmail_LostFocus();
        else if (watched == txtMessage)
            in ? txtMessage_GotFocus() : txtMessage_LostFocus();
        break;
    }
    case QEvent::KeyPress: {
        if (watched != txtEmail && watched != txtFriendEmail)
            break;
        // Keys that produce no text, such as the arrow keys, or more than one character are passed
        // on untouched.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() != 1)
            break;
        // The character's code is stored in 16 bits; a space gives 32.
        qint16 keyAscii = qint16(typed.at(0).unicode());
        if (watched == txtEmail)
            txtEmail_KeyPress(keyAscii);
        else
            txtFriendEmail_KeyPress(keyAscii);
        if (keyAscii == 0)
            return true;   // the key is discarded
        break;
    }
    default:
        break;
    }
    // Events that are not discarded go on to the base form's filter.
    return Form::eventFilter(watched, event);
}

// Each pair of handlers binds one box to its hint constant.
void frmNagScreen2::txtName_GotFocus() { clearHint(txtName, kNameHint); }
void frmNagScreen2::txtName_LostFocus() { restoreHint(txtName, kNameHint); }
void frmNagScreen2::txtEmail_GotFocus() { clearHint(txtEmail, kEmailHint); }
void frmNagScreen2::txtEmail_KeyPress(qint16 &keyAscii) { refuseSpace(txtEmail, keyAscii); }
void frmNagScreen2::txtEmail_LostFocus() { restoreHint(txtEmail, kEmailHint); }
void frmNagScreen2::txtFriendName_GotFocus() { clearHint(txtFriendName, kFriendNameHint); }
void frmNagScreen2::txtFriendName_LostFocus() { restoreHint(txtFriendName, kFriendNameHint); }
void frmNagScreen2::txtFriendEmail_GotFocus() { clearHint(txtFriendEmail, kFriendEmailHint); }
void frmNagScreen2::txtFriendEmail_KeyPress(qint16 &keyAscii) { refuseSpace(txtFriendEmail, keyAscii); }
void frmNagScreen2::txtFriendEmail_LostFocus() { restoreHint(txtFriendEmail, kFriendEmailHint); }
void frmNagScreen2::txtMessage_GotFocus() { clearHint(txtMessage, kMessageHint); }
void frmNagScreen2::txtMessage_LostFocus() { restoreHint(txtMessage, kMessageHint); }

void frmNagScreen2::cmdSubmit_Click()
{
    // The trimmed entries are stored in the shared globals before any check, so a refused submit
    // still leaves them there.
    gTafName = trimSpaces(txtName->text());
    gTafEmail = trimSpaces(txtEmail->text());
    gTafMessage = trimSpaces(txtMessage->text());
    gTafFriendName = trimSpaces(txtFriendName->text());
    gTafFriendEmail = trimSpaces(txtFriendEmail->text());

    // This runs before the format check, so two e-mail boxes holding the same text get this
    // message rather than the format one.
    if (gTafEmail == gTafFriendEmail) {
        refuse(QStringLiteral("Please Enter Distinct Email Addresses"));
        return;
    }
    // Only checks that an '@' and a '.' appear somewhere in the address: "a.b@c" passes and "ab@c"
    // does not.
    const auto proper = [](const QString &address) {
        return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
    };
    if (!proper(gTafEmail) || !proper(gTafFriendEmail)) {
        refuse(QStringLiteral("Please Enter Proper Email Address"));
        return;
    }
    // Reached only when the two addresses differ and both pass the check.
    SendTellAFriend();
}
