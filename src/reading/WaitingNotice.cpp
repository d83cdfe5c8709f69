/*
 * Builds the red "Please Wait" frame, with a bold title and a wrapped message both in white on
 * blue, placed in twips inside the parent. The frame comes back hidden, and the caller shows and
 * raises it. Both labels are handed out through reference parameters so the calling form can keep
 * them as fields.
 */
#include "reading/WaitingNotice.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>

QFrame *WaitingNotice(QWidget *parent, double left, double top, QLabel *&title, QLabel *&text)
{
    auto *notice = new QFrame(parent);
    twips::place(notice, left, top, 5295, 975);
    colours::paint(notice, QColor(255, 0, 0));
    title = new QLabel(QStringLiteral("Please Wait ..."), notice);
    twips::place(title, 60, 60, 5175, 840);
    title->setFont(twips::verdana(14.25, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    colours::paint(title, Qt::white, Qt::blue);
    text = new QLabel(QStringLiteral("Zeph Free Velquen is generating the Tarot result...."), notice);
    twips::place(text, 90, 360, 5115, 555);
    text->setFont(twips::verdana(9.75));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    colours::paint(text, Qt::white, Qt::blue);
    notice->hide();
    return notice;
}
