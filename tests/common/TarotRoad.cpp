/*
 * Drives the user's path from the start-up form to the querent form through the forms' own
 * controls, then types the querent's details. Each step acts on the form the previous step brought
 * up, so the calls must stay in this order.
 */
#include "TarotRoad.h"

#include "platform/Form.h"
#include "reading/frmVelquenTarotFront.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmVelquenTarotFront &reachQuerentForm(const Querent &querent)
{
    form<frmNagScreen>();
    form<frmMain>().cmdSelectOption[3]->click();
    frmVelquenTarotOpen &intro = form<frmVelquenTarotOpen>();
    // The intro's timer handler is called directly instead of waiting for its timer.
    intro.Timer1_Timer();
    intro.cmdContd->click();
    frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
    // An empty field is left as the form set it.
    if (!querent.name.isEmpty())
        front.txtName->setText(querent.name);
    if (!querent.country.isEmpty())
        front.txtCountry->setText(querent.country);
    if (!querent.question.isEmpty())
        front.txtQuestion->setPlainText(querent.question);
    return front;
}
