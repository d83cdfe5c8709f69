#include "board/ReadyForReading.h"

#include "board/FaceImages.h"
#include "board/frmVelquenAuto.h"
#include "platform/Form.h"
#include "shell/MDIIstrelle.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

// Pool threads end after 30 s without work: the form starts them again
// before that, for as long as the user stays on it.
constexpr int kThreadsRefreshMs = 25000;

// Loads a font and draws the characters a reading is written in, so that
// the font (or its substitute) is found and its glyphs are at hand.
void prepareFont(const QFont &font)
{
    static const QString sample = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;'\"-()?!/&");
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.drawText(0, 0, sample);
}

class PrepareAfterPaint : public QObject
{
public:
    PrepareAfterPaint(QWidget &form, QWidget &notice) : QObject(&form), m_notice(&notice)
    {
        form.installEventFilter(this);
        m_threads.setObjectName(QStringLiteral("threadsRefresh"));
        m_threads.setInterval(kThreadsRefreshMs);
        connect(&m_threads, &QTimer::timeout, this, [] { FaceImages::startThreads(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            // Back to the querent's details: nothing to keep up meanwhile.
            m_threads.stop();
        } else if (event->type() == QEvent::Paint && !m_threads.isActive()) {
            m_threads.start();
            if (m_prepared) {
                FaceImages::startThreads();   // shown again: they may have ended
            } else {
                m_prepared = true;
                // Once this paint has reached the screen.
                QTimer::singleShot(0, this, [this] {
                    if (m_notice)
                        for (QWidget *w : m_notice->findChildren<QWidget *>())
                            prepareFont(w->font());
                    PrepareReading();
                });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_notice;
    QTimer m_threads{this};
    bool m_prepared = false;
};

} // namespace

void PrepareReadingWhileShown(QWidget &setUpForm, QWidget &notice)
{
    new PrepareAfterPaint(setUpForm, notice);
}

void PrepareReading()
{
    FaceImages::startThreads();
    static bool prepared = false;
    // The main window is loaded by the launcher's tarot button; it is not
    // loaded here, which would run its load event out of turn.
    if (prepared || !isLoaded<MDIIstrelle>())
        return;
    prepared = true;
    MDIIstrelle &main = form<MDIIstrelle>();
    main.ensurePolished();
    main.winId();
    QFont text = main.reading->text().font();
    prepareFont(text);
    text.setBold(true);
    prepareFont(text);
    prepareFont(frmVelquenAuto::numberFont());
}
