#pragma once
// The exit screen: the last window of a run.  It shows the
// program's title and icon, one of four promotional texts drawn when it
// loads, a check box that links to the publisher's home page, a panel that
// links to the publisher's other programs, and the tell-a-friend frame
// "Refer A Friend" (module routines in shell/TellAFriend.h).
// It stays above ordinary windows without taking the focus when shown.  Its
// Exit button, or closing it in any other way, ends the program.

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace exitscreen {
// The promotional texts 1 to 4 that Label2 shows, one drawn at load.
inline const QString kPromotionalTexts[4] = {
    QStringLiteral("Programs like Zeph Orvelle can be made and kept up only with your support, and the "
                   "best support you can give is to visit www.quorvale.example regularly and take part "
                   "in its discussions and other activities."),
    QStringLiteral("Please visit www.quorvale.example regularly and support it by taking part in its "
                   "discussions and other activities. Without your visits we cannot support and keep "
                   "up these programs."),
    QStringLiteral("www.quorvale.example is a free online discussion forum on all esoteric subjects. "
                   "To help it grow and to help us keep up this program, please visit it regularly."),
    QStringLiteral("www.quorvale.example needs your help! Visit it regularly and take part in its "
                   "discussions and activities, so that we can keep up these programs and make many "
                   "more of them."),
};
inline const QString kOtherProgramsText = QStringLiteral(
    "Did you enjoy Zeph Orvelle? Then try our other programs too! Quorvale Softwares makes programs "
    "on astrology, psychic matters, tarot, numerology and the occult. Download them, and share them "
    "with your friends and family.");
} // namespace exitscreen

// A text box of several lines.  Its text holds a line break as a carriage
// return and a line feed, as the designed text boxes do.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
};

class frmNagScreen2 : public Form
{
    Q_OBJECT
public:
    frmNagScreen2();

    QLabel *picNagscreen2Icon;
    QLabel *lblNagScreen2Caption;
    QLabel *Label2;
    QCheckBox *Check1;
    QPushButton *cmdClose;
    QGroupBox *Frame6;
    QLabel *Label3;
    ClickLabel *lblGoToHome;

    // The tell-a-friend frame.
    QGroupBox *Frame2;
    QLineEdit *txtName;
    QLineEdit *txtEmail;
    QLineEdit *txtFriendName;
    QLineEdit *txtFriendEmail;
    MultiLineTextBox *txtMessage;
    QPushButton *cmdSubmit;

    // The tell-a-friend handlers.  The focus handlers run when the focus
    // moves between controls (not when the window is switched); KeyPress
    // gets the typed character's code and discards the key by setting it to 0.
    void txtName_GotFocus();
    void txtName_LostFocus();
    void txtEmail_GotFocus();
    void txtEmail_KeyPress(qint16 &keyAscii);
    void txtEmail_LostFocus();
    void txtFriendName_GotFocus();
    void txtFriendName_LostFocus();
    void txtFriendEmail_GotFocus();
    void txtFriendEmail_KeyPress(qint16 &keyAscii);
    void txtFriendEmail_LostFocus();
    void txtMessage_GotFocus();
    void txtMessage_LostFocus();
    void cmdSubmit_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Check1_Click();
    void buildTellAFriend();
};
