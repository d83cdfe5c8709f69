#include "platform/Form.h"
#include "platform/BusyCursor.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "platform/WhenHidden.h"

#include <QApplication>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {
QList<QPointer<Form>> &registry()
{
    static QList<QPointer<Form>> forms;
    return forms;
}
std::function<void(Form &)> &mdiHost()
{
    static std::function<void(Form &)> host;
    return host;
}
std::function<void(Form &)> &mdiRemover()
{
    static std::function<void(Form &)> remover;
    return remover;
}
// Holds that drop the user's input, and holds that keep unloaded forms
// alive; every input hold is a deletion hold too.
int g_inputHolds = 0;
int g_deletionHolds = 0;

// Forms unloaded while a hold was on, deleted when the last hold ends.
QList<QPointer<Form>> &awaitingDeletion()
{
    static QList<QPointer<Form>> forms;
    return forms;
}

void endDeletionHold()
{
    if (--g_deletionHolds > 0)
        return;
    const QList<QPointer<Form>> forms = std::exchange(awaitingDeletion(), {});
    for (const QPointer<Form> &f : forms)
        if (f)
            f->deleteLater();
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool isTextBox(QObject *o)
{
    if (auto *combo = qobject_cast<QComboBox *>(o))
        return combo->isEditable();
    return qobject_cast<QLineEdit *>(o) || qobject_cast<QTextEdit *>(o) || qobject_cast<QPlainTextEdit *>(o)
        || qobject_cast<QAbstractSpinBox *>(o);
}

// A key held with Alt or the Super key is a command, never a character.
// AltGr is not Alt: it arrives as the group switch, or (on some keyboards)
// as Ctrl+Alt with the character it makes.
bool typesWithAlt(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers mods = key.modifiers();
    if (!(mods & (Qt::AltModifier | Qt::MetaModifier)) || (mods & Qt::GroupSwitchModifier))
        return false;
    if (key.text().isEmpty() || !key.text().at(0).isPrint())
        return false;
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier) && !(mods & Qt::MetaModifier);
    return !altGr;
}

// F10 opens the first menu of the window's menu bar, so menus without an
// access key are reached from the keyboard; a window without one lets the
// key go on.
bool openMenuBar(QWidget *window)
{
    QList<QMenuBar *> bars = window->findChildren<QMenuBar *>(Qt::FindDirectChildrenOnly);
    bars += window->findChildren<QMenuBar *>();
    for (QMenuBar *bar : bars) {
        if (!bar->isVisibleTo(window))
            continue;
        for (QAction *action : bar->actions()) {
            if (action->isVisible() && action->isEnabled() && action->menu()) {
                bar->setActiveAction(action);
                return true;
            }
        }
    }
    return false;
}

bool isF10(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches every event of the application for what the forms share: input
// held off or sent to a window that has gone, Alt keys in text boxes, which
// Qt would type when no access key takes them, and F10.
class FormEvents : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::Timer)
            return heldClick(watched, event);
        if (!isUserInput(event->type()))
            return false;
        if (event->type() == QEvent::KeyPress && typesWithAlt(static_cast<const QKeyEvent &>(*event))
            && isTextBox(watched))
            return true;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        auto *owner = qobject_cast<Form *>(window);
        if (owner && dropped(*owner, *event)) {
            // A close that is not taken must say so, or Qt hides the window
            // as if it had been closed, without its unload.
            event->ignore();
            return true;
        }
        return event->type() == QEvent::KeyPress && isF10(static_cast<const QKeyEvent &>(*event))
            && !qobject_cast<QMenu *>(window) && openMenuBar(window);
    }

private:
    // A window unloaded or hidden since something was sent to it.
    static bool hasGone(const Form &owner)
    {
        const QWindow *handle = owner.windowHandle();
        return !owner.isLoaded() || (handle && !handle->isVisible());
    }

    // An access key presses its button and clicks it a moment later, from a
    // timer.  That click waits while input is held off (the timer comes back
    // until it can act), and is dropped when the button's window has gone
    // meanwhile, so no key acts on a window under a message box or behind
    // the window that replaced it.
    static bool heldClick(QObject *watched, QEvent *event)
    {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        auto *owner = button ? qobject_cast<Form *>(button->window()) : nullptr;
        if (!owner || owner->isModal())
            return false;
        if (!hasGone(*owner))
            return Form::inputHeld();
        if (button->isCheckable())
            return true;   // kept waiting: a silent click could not put a group of options back
        // Let the button end its click with its signals blocked, so the
        // timer stops and no handler runs.
        const QSignalBlocker quiet(button);
        static_cast<QObject *>(button)->event(event);
        return true;
    }

    static bool dropped(const Form &owner, const QEvent &event)
    {
        // Input the window system queued for a window that has gone away since.
        if (event.spontaneous() && hasGone(owner))
            return true;
        // A modal form runs while a handler waits for it, and takes its input.
        return Form::inputHeld() && !owner.isModal();
    }
};

void watchFormEvents()
{
    static QPointer<FormEvents> watcher;
    if (watcher || !qApp)
        return;
    watcher = new FormEvents(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace

Form::Form(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    watchFormEvents();
}

Form::InputHold::InputHold()
{
    ++g_inputHolds;
    ++g_deletionHolds;
}

Form::InputHold::~InputHold()
{
    --g_inputHolds;
    endDeletionHold();
}

bool Form::inputHeld()
{
    return g_inputHolds > 0;
}

Form::ModalWait::ModalWait(QWidget &window)
{
    ++g_inputHolds;
    ++g_deletionHolds;
    BusyCursor::suspend();
    // What the user does once the window has gone goes where it is sent.
    m_watcher = new WhenHidden(window, [this] { release(); });
}

Form::ModalWait::~ModalWait()
{
    delete m_watcher.data();
    release();
    endDeletionHold();
}

void Form::ModalWait::release()
{
    if (std::exchange(m_released, true))
        return;
    --g_inputHolds;
    BusyCursor::resume();
}

Form::~Form()
{
    registry().removeAll(QPointer<Form>(this));
}

void Form::runLoad()
{
    if (m_loaded)
        return;
    m_loaded = true;
    registry().append(QPointer<Form>(this));
    Form_Load();
}

void Form::Show()
{
    if (!m_loaded)
        return;
    if (isMdiChild() && mdiHost()) {
        mdiHost()(*this);
        return;
    }
    showWindow();
    raise();
}

void Form::ShowModal()
{
    if (!m_loaded)
        return;
    // The handler that shows it waits: no form goes from under it meanwhile.
    ModalWait wait(*this);
    platform::app().runModal(this);
}

void Form::Hide()
{
    QWidget::hide();
}

bool Form::Unload()
{
    if (!m_loaded || m_unloading)
        return true;
    m_unloading = true;
    bool cancel = false;
    Form_Unload(cancel);
    m_unloading = false;
    if (cancel)
        return false;
    m_loaded = false;
    registry().removeAll(QPointer<Form>(this));
    QWidget::hide();
    if (isMdiChild() && mdiRemover())
        mdiRemover()(*this);
    // A handler of this form may still be running under a hold.
    if (g_deletionHolds > 0)
        awaitingDeletion().append(QPointer<Form>(this));
    else
        deleteLater();
    return true;
}

QList<Form *> Form::loadedForms()
{
    QList<Form *> out;
    for (const QPointer<Form> &f : registry())
        if (f && f->isLoaded())
            out.append(f.data());
    return out;
}

void Form::setMdiHost(std::function<void(Form &)> host)
{
    mdiHost() = std::move(host);
}

void Form::setMdiRemover(std::function<void(Form &)> remover)
{
    mdiRemover() = std::move(remover);
}

void Form::ensureFrame()
{
    if (m_client)
        return;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    layout->addWidget(m_client, 1);
}

QWidget *Form::client()
{
    ensureFrame();
    return m_client;
}

QMenuBar *Form::menuBar()
{
    ensureFrame();
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        static_cast<QVBoxLayout *>(layout())->setMenuBar(m_menuBar);
    }
    return m_menuBar;
}

void Form::setClientSizeTw(int widthTw, int heightTw)
{
    // A fixed single border: the window takes the size of its client area.
    client()->setFixedSize(twips::px(widthTw), twips::px(heightTw));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

void Form::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads the form; the unload event may cancel it.  While
    // a handler works, the form stays.
    event->ignore();
    if (inputHeld() && !isModal())
        return;
    Unload();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no dialog to press its buttons on Enter: a button
    // that does not take the key itself passes it up to its form, which
    // presses it here.  Check boxes and options keep Enter for the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (button && !qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button)
            && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
