/*
 * Implements the fakes: each one appends what it was asked for to a public list, then answers from
 * a queue the test filled beforehand, with a fixed answer once that queue is empty. The optional
 * callbacks onBox, onPlay and onZeg run inside the call itself. recordEvents uses them to merge
 * sounds, speech and boxes into one ordered list. TempPaths creates the program folder's
 * subfolders up front, and its write helpers put files under either temporary root.
 */
#include "Fakes.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace fakes {

QString FakeDialogs::inputBox(const QString& prompt, const QString& title) {
    inputs.append({prompt, title});
    // An exhausted queue gives an empty text, which screens read as a cancelled input.
    if (inputTexts.empty()) return {};
    QString text = inputTexts.front();
    inputTexts.pop_front();
    return text;
}

int FakeDialogs::show(const ui::MessageBox& box) {
    boxes.append(box);
    if (onBox) onBox(box);
    // Ok-only boxes return vbOK without taking a scripted answer, so the answers queue lines up
    // with the Ja/Nee boxes alone; onBox has already run by this point.
    if (box.buttons == ui::MsgButtons::Ok) return ui::vbOK;
    if (answers.empty()) return ui::vbYes;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingSoundPlayer::play(const QByteArray& image) {
    played.append(image);
    if (onPlay) onPlay(image);
}

void FakeMusicPlayer::setFileName(const QString& path) {
    calls.append(QStringLiteral("file ") + path);
    file = path;
}

void FakeMusicPlayer::play() {
    calls.append(QStringLiteral("play"));
    // Taking stateAfterPlay instead of Playing lets a test mimic a player that is still opening
    // the tune.
    state = stateAfterPlay;
}

void FakeMusicPlayer::stop() {
    calls.append(QStringLiteral("stop"));
    state = Stopped;
}

double ScriptedRandom::draw() {
    // Once the scripted draws are used up, every further draw is 0.0.
    if (draws.empty()) return 0.0;
    const double d = draws.front();
    draws.pop_front();
    return d;
}

TempPaths::TempPaths() {
    // The subfolders exist from the start, so a screen looking in them finds the folder even when
    // a test writes no file there.
    for (const char* folder : {"Data", "Beeld", "Beeld2", "Geluid"})
        QDir(program_.path()).mkpath(QString::fromLatin1(folder));
}

namespace {
QString writeUnder(const QString& root, const QString& relative, const QByteArray& bytes) {
    const QString path = root + QLatin1Char('/') + relative;
    // Missing parent folders are created first, so a relative path such as "Data/x.dat" can be
    // written into a fresh root.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}
}  // namespace

QString TempPaths::writeProgramFile(const QString& relative, const QByteArray& bytes) const {
    return writeUnder(program_.path(), relative, bytes);
}

QString TempPaths::writeCurrentFile(const QString& relative, const QByteArray& bytes) const {
    return writeUnder(current_.path(), relative, bytes);
}

QByteArray tinyPicture() {
    QImage image(4, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TempPaths::writePictures(const QStringList& names) const {
    const QByteArray bytes = tinyPicture();
    for (const QString& name : names) writeProgramFile(QStringLiteral("Beeld/") + name, bytes);
}

void FakeSpraak::zeg(const QString& tekst, const QObject*) {
    // While off, a request is dropped entirely: it is neither recorded nor passed to onZeg, so
    // event lists only hold "say" lines when reading aloud is on.
    if (!isAan) return;
    gezegd << tekst;
    if (onZeg) onZeg(tekst);
}

void recordEvents(FakeServices& fx, QStringList& events, BoxShown shown) {
    // The callbacks capture events by reference, so the list must outlive every later call on
    // these fakes.
    fx.sound.onPlay = [&events](const QByteArray& image) {
        events << QStringLiteral("play ") + QString::fromLatin1(image);
    };
    fx.spraak.onZeg = [&events](const QString& tekst) { events << QStringLiteral("say ") + tekst; };
    fx.dialogs.onBox = [&events, shown](const ui::MessageBox& box) {
        switch (shown) {
            case BoxShown::Text:
                events << QStringLiteral("box ") + box.text;
                break;
            case BoxShown::Title:
                events << QStringLiteral("box ") + box.title;
                break;
            case BoxShown::TitleAndText:
                events << QStringLiteral("box ") + box.title + QLatin1Char('|') + box.text;
                break;
        }
    };
}

QByteArray wordList(const QStringList& words, int count, const QString& filler) {
    QByteArray bytes;
    // A count of zero or less gives exactly the words. For example, words {"a","b"} with count 3
    // give "a\r\nb\r\nvulsel\r\n". A count below the word total keeps only the first count words.
    for (int i = 0; i < (count > 0 ? count : int(words.size())); ++i)
        bytes += (i < words.size() ? words[i] : filler).toLatin1() + "\r\n";
    return bytes;
}

}  // namespace fakes
