#include "shell/frmNagScreen2.h"
#include "platform/Twips.h"
#include "shell/UnloadAllForms.h"
#include "shell/frmNagScreen.h"

#include <QPushButton>

frmNagScreen2::frmNagScreen2()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    cmdClose = new QPushButton(QStringLiteral("E&xit"), client());
    twips::place(cmdClose, 6000, 2760, 1245, 375);
    connect(cmdClose, &QPushButton::clicked, this, [] { UnloadAllForms(); });
    setClientSizeTw(11115, 4725);
    centreOnScreen();
}

void frmNagScreen2::Form_Load()
{
    setWindowTitle(QStringLiteral("Zeph Orvelle v1.30"));
    setWindowIcon(QIcon(form<frmNagScreen>().IMGIcon.value(0)));
}

void frmNagScreen2::Form_Unload(bool &)
{
    UnloadAllForms();
}
