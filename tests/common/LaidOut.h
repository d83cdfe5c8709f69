#pragma once
// Whether a text box has laid out its whole text: a long text is laid out a
// part at a time, after the part in view, in order.  Asking does not make
// the box lay out more.

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

inline bool laidOutWhole(const QTextEdit &box)
{
    const QTextLayout *last = box.document()->lastBlock().layout();
    return last && last->lineCount() > 0;
}
