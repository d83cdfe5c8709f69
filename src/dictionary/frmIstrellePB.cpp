/*
 * A fixed-size wait dialog whose progress bar is filled step by step by a timer, and which unloads
 * itself once the bar is full. The constructor builds the widgets and connects the timer,
 * Form_Load must then be called to start it, and Timer1_Timer advances the bar up to tickLimit.
 * The two constructors differ only in caption and icon.
 */
#include "dictionary/frmIstrellePB.h"
#include "platform/Twips.h"
#include "shell/Icons.h"

frmIstrellePB::frmIstrellePB() : frmIstrellePB(QStringLiteral("Zeph Istrelle"), 0)
{
}

frmKorvanthPB::frmKorvanthPB() : frmIstrellePB(QStringLiteral("Zeph Korvanth"), 2)
{
}

frmIstrellePB::frmIstrellePB(const QString &caption, int toolIcon)
{
    setWindowTitle(caption);
    setWindowIcon(QIcon(icons::tool(toolIcon)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(twips::verdana(8.25));
    QWidget *c = client();
    Label1 = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), c);
    twips::place(Label1, 1110, 240, 3690, 195);
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    PB = new QProgressBar(c);
    twips::place(PB, 195, 720, 5520, 300);
    PB->setMinimum(0);
    PB->setTextVisible(false);
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmIstrellePB::Timer1_Timer);
    setClientSizeTw(5925, 1305);
    centreOnScreen();
}

void frmIstrellePB::Form_Load()
{
    // Fifty ticks at 100 ms fill the bar in about five seconds, and the 51st tick closes the form.
    tickLimit = 50;
    PB->setMaximum(tickLimit);
    PB->setVisible(false);
    Timer1->stop();
    Timer1->setInterval(100);
    PB->setVisible(true);
    Timer1->start();
}

void frmIstrellePB::Timer1_Timer()
{
    // The count is set back to zero so that a later Form_Load runs the bar from empty again.
    if (tickCount == tickLimit) {
        Timer1->stop();
        tickCount = 0;
        PB->setVisible(false);
        Unload();
        return;
    }
    ++tickCount;
    PB->setValue(tickCount);
}
