#pragma once
// Every window of the program is a Form: one program-wide default instance per
// form class, created and loaded on first touch through form<T>(), whose load
// event runs then.  Unloading runs the unload event, drops the instance, and a
// later touch builds it afresh in its design state.
//
//   form<frmMain>().Show();          // loads frmMain first when needed
//   form<frmMain>().cmdSelectOption[3]->click();   // "press" a button
//   if (isLoaded<MDIIstrelle>()) ...
//
// Geometry is given in twips (see platform/Twips.h).

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMenuBar;

class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    bool isLoaded() const { return m_loaded; }

    // Shows the form modeless; an MDI child shows inside the main window.
    void Show();
    // Shows the form modal: returns when it is hidden or unloaded.
    void ShowModal();
    void Hide();
    // Runs the unload event and drops the instance; false when the event
    // cancelled the unload.  Unloading a form that is not loaded does nothing.
    bool Unload();

    // True for the child windows of the main window.
    virtual bool isMdiChild() const { return false; }

    // Every loaded form, in the order they were loaded.
    static QList<Form *> loadedForms();

    // The shell installs how an MDI child is shown inside the main window.
    static void setMdiHost(std::function<void(Form &)> host);
    static void setMdiRemover(std::function<void(Form &)> remover);

    // Holds off the user's input to the program's windows while a handler
    // opens another window or works through window events (a pause, a deal):
    // clicks, keys and closes from the window system reach no form but a modal
    // one, and a form unloaded meanwhile is deleted only once the last hold
    // ends, so no handler outlives its form.
    class InputHold
    {
    public:
        InputHold();
        ~InputHold();
        InputHold(const InputHold &) = delete;
        InputHold &operator=(const InputHold &) = delete;
    };
    static bool inputHeld();

    // Runs around every modal window of the program (a message box, a file
    // dialog, a modal form) while it waits for the user.  The user's input to
    // the other windows is held off until the modal window hides, with the
    // pointer the ordinary arrow meanwhile, and no form is deleted until the
    // wait ends: the handler that opened the window, and the window itself
    // when it is a child of a form, are still on the stack.
    class ModalWait
    {
    public:
        explicit ModalWait(QWidget &window);
        ~ModalWait();
        ModalWait(const ModalWait &) = delete;
        ModalWait &operator=(const ModalWait &) = delete;

    private:
        void release();
        QPointer<QObject> m_watcher;
        bool m_released = false;
    };

    // Used by form<T>(): registers the new instance and runs its load event.
    void runLoad();

    // The designed client area, where controls are placed in twips, and the
    // menu bar above it (created on first use).
    QWidget *client();
    QMenuBar *menuBar();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(bool &cancel) { Q_UNUSED(cancel); }
    // How a modeless Show puts the window on screen (the main window maximises).
    virtual void showWindow() { QWidget::show(); }

    // Sets the client area in twips and, optionally, centres the window.
    void setClientSizeTw(int widthTw, int heightTw);
    void centreOnScreen();

    void closeEvent(QCloseEvent *event) override;
    // Enter presses the command button that has the focus, as a click does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ensureFrame();
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    bool m_loaded = false;
    bool m_unloading = false;
};

template <class T>
struct FormSlot {
    static inline QPointer<T> instance;
};

// The default instance of form T, loaded on first touch.
template <class T>
T &form()
{
    QPointer<T> &slot = FormSlot<T>::instance;
    if (!slot || !slot->isLoaded()) {
        T *f = new T;
        slot = f;
        f->runLoad();
    }
    return *slot;
}

// Whether form T is loaded, without loading it.
template <class T>
bool isLoaded()
{
    const QPointer<T> &slot = FormSlot<T>::instance;
    return slot && slot->isLoaded();
}
