#pragma once
// modTellAFriend: the referral the exit screen's "Refer A Friend" frame sends.
// The frame's handlers copy the five entries into the module
// variables and call SendTellAFriend, which checks them, builds the referral
// address into gTafUrl and opens it in the user's default browser.

#include <QString>

// The five entries as the last press of "Refer A Friend Now" copied them,
// trimmed, and the referral address last built.  Empty at start, never cleared.
inline QString gTafName;
inline QString gTafEmail;
inline QString gTafMessage;
inline QString gTafFriendName;
inline QString gTafFriendEmail;
inline QString gTafUrl;

namespace tellafriend {
// The hint texts the frame's boxes hold while they are empty; an entry still
// showing its hint counts as missing.
inline const QString kNameHint = QStringLiteral("Your Name");
inline const QString kEmailHint = QStringLiteral("Your Email Address");
inline const QString kMessageHint = QStringLiteral("Your Message");
inline const QString kFriendNameHint = QStringLiteral("Friend's Name");
inline const QString kFriendEmailHint = QStringLiteral("Friend's Email Address");

// Shows why an entry is not taken, in a critical message box with OK.
void refuse(const QString &message);

// The referral address for these entries.  Each entry is percent-encoded
// (UTF-8, every character but A-Z a-z 0-9 - . _ ~), so an "&", "=", "#" or a
// line break in it stays inside its own field.
QString referralUrl(const QString &name, const QString &email, const QString &message,
                    const QString &friendName, const QString &friendEmail);
} // namespace tellafriend

// Checks the module variables in order and shows the first failing check's
// message; when all pass, builds gTafUrl and calls OpenTellAFriendUrl.
void SendTellAFriend();
// Hands gTafUrl to the user's default browser; the result is not looked at.
void OpenTellAFriendUrl();
