/*
 * Builds the hint dialog at fixed twip positions and sets gHideTestHint from its tick box on every
 * click. OK, Escape and Enter all close it through Unload. setOwner moves the finished dialog onto
 * an owner window and centres it there, so it relies on the size the constructor sets last.
 */
#include "abilitytest/frmDravimorSoftwareMsg.h"
#include "abilitytest/modDravimorSoftware.h"
#include "platform/Twips.h"
#include "shell/Icons.h"

#include <QKeyEvent>

frmDravimorSoftwareMsg::frmDravimorSoftwareMsg()
{
    setWindowTitle(QStringLiteral("Concentrate"));
    setWindowIcon(QIcon(icons::tool(1)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();
    c->setFont(twips::sansSerif(8.25));

    Command1 = new QPushButton(QStringLiteral("&OK"), c);
    twips::place(Command1, 4380, 630, 945, 315);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);

    Label1 = new QLabel(QStringLiteral("Concentrate hard and make a choice"), c);
    twips::place(Label1, 840, 150, 3810, 240);
    Label1->setFont(twips::sansSerif(9.75, true));
    Label1->adjustSize();

    Check1 = new QCheckBox(QStringLiteral("Don't display this message again"), c);
    twips::place(Check1, 150, 660, 2655, 225);
    // The texts run a little past their designed boxes in most fonts.
    Check1->adjustSize();

    // OK first in the tab order, so it holds the focus when the dialog opens.
    setTabOrder(Command1, Check1);
    Command1->setFocus();

    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    setClientSizeTw(5385, 990);
}

void frmDravimorSoftwareMsg::setOwner(QWidget *owner)
{
    if (!owner)
        return;
    // Passing the current flags keeps the dialog a separate top-level window; setParent with the
    // owner alone would reset the flags and embed it inside the owner.
    setParent(owner, windowFlags());
    QRect r = frameGeometry();
    r.moveCenter(owner->frameGeometry().center());
    move(r.topLeft());
}

void frmDravimorSoftwareMsg::Check1_Click()
{
    // Written on each click, so ticking and then unticking before OK leaves 0, not nothing.
    gHideTestHint = qint16(Check1->isChecked() ? 1 : 0);
}

void frmDravimorSoftwareMsg::Command1_Click()
{
    Unload();
}

void frmDravimorSoftwareMsg::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the dialog like its close box; Enter presses OK.
    if (e->key() == Qt::Key_Escape) {
        Unload();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Goes through the button's clicked signal, so Enter and OK share Command1_Click.
        Command1->click();
        return;
    }
    Form::keyPressEvent(e);
}
