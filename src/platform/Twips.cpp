#include "platform/Twips.h"

#include <QWidget>

namespace twips {

// Places a control at Left, Top, Width, Height given in twips.
void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(rect(left, top, width, height));
}

void move(QWidget *w, double left, double top)
{
    w->move(px(left), px(top));
}

double left(const QWidget *w) { return tw(w->x()); }
double top(const QWidget *w) { return tw(w->y()); }
double width(const QWidget *w) { return tw(w->width()); }
double height(const QWidget *w) { return tw(w->height()); }

} // namespace twips
