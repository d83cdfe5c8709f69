#pragma once
// A dictionary result window: a borderless child of the main window beside
// the search panel, holding the browser WB, or the notice lblCaption while
// a web page is asked for and the machine is not connected.  frmIstrelleMain
// and frmKorvanthMain are the two of them; each opens its own lookup when it
// loads, or the home page of the dictionary that is open.

#include "dictionary/Browser.h"
#include "platform/Form.h"

#include <QLabel>

class ResultWindow : public Form
{
    Q_OBJECT
public:
    ResultWindow(const QString &caption, QString &lookup);
    bool isMdiChild() const override { return true; }

    Browser *WB;
    QLabel *lblCaption;

    // Sizes the window and its browser to the room the main window gives.
    void Form_Resize();

    // A browser toolbar command by the button's key ("Back", "Forward",
    // "Stop", "Refresh", "Home", "Search", compared exactly); false for
    // any other key.
    bool runCommand(const QString &key);

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showNotice(bool notice);

    QString &m_lookup;
    bool m_sizing = false;
};
