#pragma once
// Test doubles for every platform service, installed for the life of one
// FakePlatform object and removed (real services back) when it goes.
//
//   FakePlatform fake;
//   fake.answers << platform::Answer::Yes;     // the next message box says Yes
//   fake.random->script({0.25f});               // the next draw is 0.25
//   ... drive forms ...
//   QCOMPARE(fake.messages->shown.size(), 1);
//   QCOMPARE(fake.web->opened, QStringList{...});

#include "platform/Platform.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <random>

namespace fake {

struct Message {
    QString text;
    platform::Buttons buttons;
    platform::Icon icon;
    QString title;
};

class MessageBoxes : public platform::MessageBoxes {
public:
    QList<Message> shown;
    QQueue<platform::Answer> answers;   // scripted answers; otherwise the first button
    std::function<void(const Message &)> onShow;  // runs while the box is "up"
    platform::Answer show(const QString &text, platform::Buttons buttons, platform::Icon icon,
                          const QString &title) override;
    QStringList texts() const;
};

class WebOpener : public platform::WebOpener {
public:
    QStringList opened;
    void open(const QString &address) override { opened << address; }
};

class Clock : public platform::Clock {
public:
    QDate date{2026, 12, 12};
    QDate today() override { return date; }
};

// Draws scripted values first, then a fixed-seed generator.
class Random : public platform::Random {
public:
    QQueue<float> scripted;
    int draws = 0;
    int randomizeCalls = 0;
    void script(std::initializer_list<float> values) { for (float v : values) scripted.enqueue(v); }
    float next() override;
    void randomize() override { ++randomizeCalls; }
    void seed(quint64 s) { m_engine.seed(s); }

private:
    std::mt19937_64 m_engine{12345};
};

// A pause runs what the program's pause runs, without its wait: the events
// waiting but the user's input, which (queued by QueuedInput, in window
// tests) waits for the next pass after.  doEvents runs nothing itself.
class Pauses : public platform::Pauses {
public:
    QList<int> paused;      // every pause asked for, in ms; none is waited
    int doEventsCalls = 0;
    std::function<void()> onDoEvents;
    std::function<void(int)> onPause;   // runs as the pause starts, before its events
    void pause(int ms) override;
    void doEvents() override;
};

class SettingsStore : public platform::SettingsStore {
public:
    QHash<QString, QString> values;   // "app|section|key" -> value
    bool failSave = false;
    static QString keyOf(const QString &a, const QString &s, const QString &k) { return a + '|' + s + '|' + k; }
    QString read(const QString &app, const QString &section, const QString &key,
                 const QString &defaultValue) override;
    bool save(const QString &app, const QString &section, const QString &key,
              const QString &value) override;
};

class Application : public platform::Application {
public:
    QString folder;
    QString exe = QStringLiteral("ZephFreeOrvelle");
    bool previous = false;
    QList<int> ends;          // every end(code) asked for
    QList<QWidget *> modals;      // windows run modally
    bool waitsForModals = false;  // waited for as the program does; else shown and left
    QString programFolder() override { return folder; }
    QString moduleFolder() override { return folder; }   // as in the build: beside the data
    QString exeName() override { return exe; }
    bool previousInstance() override { return previous; }
    void end(int code) override { ends << code; }
    void runModal(QWidget *window) override;
};

class FileDialogs : public platform::FileDialogs {
public:
    QQueue<QString> openAnswers;   // empty string = cancelled
    QQueue<QString> saveAnswers;
    QList<platform::FileFilter> asked;
    QString openFile(QWidget *, const platform::FileFilter &f) override;
    QString saveFile(QWidget *, const platform::FileFilter &f) override;
};

// Keeps the printed text; in window tests also prints to a PDF file in a
// temporary folder.
class Printer : public platform::Printer {
public:
    bool available = true;
    QStringList printedTexts;
    QStringList pdfFiles;
    QString folder;
    bool print(QTextDocument &document, const QString &jobName) override;
};

class Internet : public platform::Internet {
public:
    bool online = true;
    bool connected() override { return online; }
};

struct Search {
    QString term;
    QString pageAddress;
    bool operator==(const Search &) const = default;
};

class WebSearch : public platform::WebSearch {
public:
    QList<Search> searches;
    void search(const QString &term, const QString &pageAddress) override { searches << Search{term, pageAddress}; }
};

} // namespace fake

class FakePlatform {
public:
    // programFolder: where the forms look for "cards", "pic" and the
    // dictionaries; defaults to the build's program folder.
    explicit FakePlatform(const QString &programFolder = QString());
    ~FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    fake::MessageBoxes *messages;
    fake::WebOpener *web;
    fake::Clock *clock;
    fake::Random *random;
    fake::Pauses *pauses;
    fake::SettingsStore *settings;
    fake::Application *app;
    fake::FileDialogs *fileDialogs;
    fake::Printer *printer;
    fake::Internet *internet;
    fake::WebSearch *webSearch;

    QTemporaryDir temp;   // scratch space for the test

    // The build's program folder (with the generated pictures).
    static QString builtProgramFolder();
};

// Unloads every loaded form and deletes them, so the next test starts clean
// (window tests only).
void unloadAllFormsForTest();
