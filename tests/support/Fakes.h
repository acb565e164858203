#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "games/common/Services.h"

namespace fakes {

// Records every box and answers from a script (OK, or the next scripted answer).
class FakeDialogs : public ui::Dialogs {
public:
    struct Input {
        QString prompt;
        QString title;
    };
    QList<ui::MessageBox> boxes;
    QList<Input> inputs;
    std::deque<int> answers;                           // for Ja/Nee boxes; default vbYes
    std::deque<QString> inputTexts;                    // default: empty text (as Annuleren)
    std::function<void(const ui::MessageBox&)> onBox;  // runs while the box is "open"

    QString inputBox(const QString& prompt, const QString& title) override;

protected:
    int show(const ui::MessageBox& box) override;
};

class RecordingSoundPlayer : public media::SoundPlayer {
public:
    QList<QByteArray> played;
    std::function<void(const QByteArray&)> onPlay;
    void play(const QByteArray& image) override;
};

class FakeMusicPlayer : public media::MusicPlayer {
public:
    QStringList calls;  // "file <path>", "play", "stop"
    QString file;
    int state = Stopped;
    // The state play() leaves behind (a real player may still be opening the tune).
    int stateAfterPlay = Playing;

    void setFileName(const QString& path) override;
    QString fileName() const override { return file; }
    void play() override;
    void stop() override;
    int playState() const override { return state; }
};

// Gives the scripted draws in order, then 0.
class ScriptedRandom : public ui::Random {
public:
    std::deque<double> draws;
    int seeds = 0;
    void seedFromClock() override { ++seeds; }
    double draw() override;
};

// A program folder and a separate current directory, both temporary.
class TempPaths : public media::Paths {
public:
    TempPaths();
    QString programFolder() const override { return program_.path(); }
    QString currentDirectory() const override { return current_.path(); }
    // Writes a file under the program folder ("Data/G1woord1.dat") and returns its path.
    QString writeProgramFile(const QString& relative, const QByteArray& bytes) const;
    QString writeCurrentFile(const QString& relative, const QByteArray& bytes) const;
    // A small readable picture under "Beeld" for each name, so a screen has all it needs.
    void writePictures(const QStringList& names) const;

private:
    QTemporaryDir program_;
    QTemporaryDir current_;
};

class FakeMainMenu : public games::MainMenu {
public:
    int shown = 0;
    int musicToggles = 0;
    QString name = QStringLiteral("ikke");
    void showMenu() override { ++shown; }
    QString playerName() const override { return name; }
    void muziekAanUit() override { ++musicToggles; }
};

// Reading aloud: records what it was asked to say while on.
class FakeSpraak : public media::Spraak {
public:
    bool stem = true;  // this computer has a Dutch voice
    bool isAan = false;
    QStringList gezegd;
    int stiltes = 0;
    std::function<void(const QString&)> onZeg;

    bool beschikbaar() override { return stem; }
    bool aan() const override { return isAan; }
    void zetAan(bool aan) override { isAan = aan; }
    void zeg(const QString& tekst, const QObject* zolang) override;
    void stil() override { ++stiltes; }
};

// All fakes, bundled as the services a screen is created with.
struct FakeServices {
    FakeDialogs dialogs;
    RecordingSoundPlayer sound;
    FakeMusicPlayer music;
    ScriptedRandom random;
    TempPaths paths;
    FakeMainMenu menu;
    FakeSpraak spraak;
    games::Services services{dialogs, sound, music, random, paths, menu, spraak};
};

// What a screen played, said and showed, in order: "play <sound>", "say <text>" (when reading
// aloud is on) and "box <what>", where what is the box's text, its title, or both as
// "<title>|<text>".
enum class BoxShown { Text, Title, TitleAndText };
void recordEvents(FakeServices& fx, QStringList& events, BoxShown shown);

// A small picture the reader recognises by its content, whatever the file is called.
QByteArray tinyPicture();

// A word list as the games read it, one word a line with Windows line ends. With a count, the
// list has that many lines: the words first, then the filler.
QByteArray wordList(const QStringList& words, int count = 0,
                    const QString& filler = QStringLiteral("vulsel"));

}  // namespace fakes
