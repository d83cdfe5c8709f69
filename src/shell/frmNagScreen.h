#pragma once
// The start-up form.  It is never displayed: its load event is the start-up
// road, after which it stays loaded and hidden for the whole run.

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QtWidgets>

#include <QList>
#include <QPixmap>


class frmNagScreen : public Form
{
    Q_OBJECT
public:
    frmNagScreen();

    // IMGIcon: an image list of one picture, the program's icon.
    QList<QPixmap> IMGIcon;

    QLabel *lblNagScreenCaption;
    QLabel *picNagscreenIcon;
    QLabel *lblCobrand;
    QLabel *lblFullBrand;

    // The last co-brand pick, 1 to 7 (0 before the first).
    qint16 intCoBrandRandomNumber = 0;
    void CoBrand_Randomize();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
};
