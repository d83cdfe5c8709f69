/*
 * Shows the splash picture, checks that the picture folders are installed and, after a delay,
 * offers the way on to the querent form. Form_Load starts Timer1 and hides Continue, and each
 * three-second tick shows and focuses it. Continue sets m_continued before unloading, which is how
 * Form_Unload tells that way out apart from any other close; only after another close does it show
 * the launcher.
 */
#include "reading/frmVelquenTarotOpen.h"
#include "platform/Controls.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "reading/TarotArt.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/Icons.h"
#include "shell/UnloadAllForms.h"
#include "shell/frmMain.h"
#include "shell/UpdateReminder.h"

#include <QFileInfo>

frmVelquenTarotOpen::frmVelquenTarotOpen()
{
    setWindowTitle(QStringLiteral("Zeph Velquen"));
    setWindowIcon(QIcon(icons::tool(3)));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QWidget *c = client();
    colours::paint(this, palette().color(QPalette::Base));

    Image1 = new QLabel(c);
    twips::place(Image1, 0, 0, 7500, 5010);
    Image1->setPixmap(tarotart::splash());
    Image1->setToolTip(QStringLiteral("Please Wait Zeph Free Velquen is loading..."));

    cmdContd = new QPushButton(QStringLiteral("Continue...."), c);
    twips::place(cmdContd, 5880, 4560, 1455, 375);
    cmdContd->setFont(twips::verdana(9.75, true));
    colours::paint(cmdContd, QColor(255, 192, 128), Qt::black);
    cmdContd->setDefault(true);
    connect(cmdContd, &QPushButton::clicked, this, [this] { cmdContd_Click(); });

    Timer1 = new QTimer(this);
    // QTimer repeats by default, so the tick runs every 3000 ms until Form_Unload stops it; later
    // ticks only show the button again.
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    setClientSizeTw(7485, 5010);
    centreOnScreen();
}

bool frmVelquenTarotOpen::pictureFoldersPresent()
{
    const QString folder = platform::app().programFolder();
    const bool cards = QFileInfo(folder + QStringLiteral("/cards/")).isDir();
    const bool pic = QFileInfo(folder + QStringLiteral("/pic/")).isDir();
    // Both paths must be directories; a plain file with either name counts as missing.
    return cards && pic;
}

void frmVelquenTarotOpen::Form_Load()
{
    Timer1->start();
    UpdateReminder();
    cmdContd->hide();
    cmdContd->setEnabled(false);
    if (!pictureFoldersPresent()) {
        platform::msgBox(QStringLiteral("Cards or Spread Pictures are missing.\rPlease Reinstall Software."),
                         platform::Buttons::OK, platform::Icon::Information);
        // After the message, every form is unloaded instead of going on to the querent form.
        UnloadAllForms();
    }
}

void frmVelquenTarotOpen::Timer1_Timer()
{
    cmdContd->setEnabled(true);
    cmdContd->show();
    cmdContd->setFocus();
}

void frmVelquenTarotOpen::cmdContd_Click()
{
    // The first touch loads the querent form, whose own load runs before the
    // boxes are emptied.
    frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
    front.clearBoxes();
    front.Show();
    // This is set before Unload so that Form_Unload, which reads it, does not also show the
    // launcher.
    m_continued = true;
    Unload();
}

void frmVelquenTarotOpen::Form_Unload(bool &)
{
    Timer1->stop();
    // Closed by the window manager (the window has no close box of its own):
    // back to the launcher, as every tool goes.
    if (!m_continued)
        form<frmMain>().Show();
}
