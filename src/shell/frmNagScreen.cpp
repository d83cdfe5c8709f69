/*
 * Runs the start-up sequence from a form that is created hidden and is only ever hidden again.
 * Form_Load sets the title and icon and refuses a second running instance by unloading every form.
 * Otherwise it seeds the random generator, runs the update reminder, shows the launcher and picks
 * which brand label goes in front, both here and in the launcher. Unloading this form unloads all
 * forms.
 */
#include "shell/frmNagScreen.h"
#include "platform/Platform.h"
#include "shell/Icons.h"
#include "shell/UnloadAllForms.h"
#include "shell/UpdateReminder.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <cmath>

frmNagScreen::frmNagScreen()
{
    setWindowTitle(QStringLiteral("frmNagScreen"));
    IMGIcon << icons::program(32);
    lblNagScreenCaption = new QLabel(client());
    picNagscreenIcon = new QLabel(client());
    lblCobrand = new QLabel(client());
    lblFullBrand = new QLabel(client());
    lblCobrand->hide();
    lblFullBrand->hide();
}

void frmNagScreen::Form_Load()
{
    const QString title = QStringLiteral("Zeph Orvelle v1.30");
    setWindowTitle(title);
    lblNagScreenCaption->setText(title);
    setWindowIcon(QIcon(IMGIcon.value(0)));
    picNagscreenIcon->setPixmap(IMGIcon.value(0));

    if (platform::app().previousInstance()) {
        platform::msgBox(QStringLiteral("Application is already running"), platform::Buttons::OK,
                         platform::Icon::Information, platform::kAppTitle);
        UnloadAllForms();
        return;
    }

    platform::randomize();
    UpdateReminder();
    form<frmMain>().Show();
    Hide();
    CoBrand_Randomize();
}

void frmNagScreen::Form_Unload(bool &)
{
    UnloadAllForms();
}

void frmNagScreen::CoBrand_Randomize()
{
    const float r = platform::rnd();
    // Nearest whole number, ties to the even neighbour: 0.25 gives 2, 0.75 gives 6.
    intCoBrandRandomNumber = qint16(std::nearbyint(6.0f * r + 1.0f));
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        lblCobrand->raise();
        form<frmMain>().bringToFront(frmMain::Brand::Cobrand);
        break;
    case 2:
    case 4:
    case 6:
        lblFullBrand->raise();
        form<frmMain>().bringToFront(frmMain::Brand::FullBrand);
        break;
    default:
        break;
    }
}
