// Draws the pictures of the program's "Beeld" folder and the maker's logo, the animations of
// its "Beeld2" folder, or the desktop's icon.
// Usage: raadwoord_pictures <Beeld folder> <logo PNG path>
//        raadwoord_pictures --animations <Beeld2 folder>
//        raadwoord_pictures --icons <icon folder>
//        raadwoord_pictures --game4 <folder>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>
#include <exception>

#include "Animations.h"
#include "Icon.h"
#include "Pictures.h"

namespace {

// QSaveFile writes into a temporary file and replaces path only on commit, so a failed open, a
// short write or a failed commit throws and leaves any earlier file at path in place; main turns
// the exception into exit code 1.
void write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Reads the file back the way the program will, so a bad encoding stops the build.
void checkReadable(const QString& path, const pictures::Picture& picture) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(path.toStdString() + ": " + reader.errorString().toStdString());
    const QSize expected = pictures::pixelSize(picture.twips);
    if (image.size() != expected)
        throw std::runtime_error(path.toStdString() + ": read back at the wrong size");
    // Only GIF pictures whose gif.transparent is set must come back with an alpha channel; every
    // other picture passes with or without one.
    if (picture.format == pictures::Format::Gif && picture.gif.transparent &&
        !image.hasAlphaChannel())
        throw std::runtime_error(path.toStdString() + ": transparency lost");
}

// Renders, encodes, writes and reads back, in that order; any step throws before the printf, so a
// printed line means the file is on disk and decodes at the expected size. The milliseconds cover
// all four steps.
void make(const pictures::Picture& picture, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    const QByteArray bytes = pictures::encode(picture, pictures::render(picture));
    write(path, bytes);
    checkReadable(path, picture);
    std::printf("%-16s %5lld bytes %5lld ms\n", qPrintable(picture.fileName),
                static_cast<long long>(bytes.size()), static_cast<long long>(clock.elapsed()));
}

// Unlike make, the check runs on the encoded bytes before anything is written, so an animation
// that fails checkSplitsIntoFrames leaves no file behind; nothing is read back after writing.
void makeAnimation(const pictures::Animation& animation, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    const std::vector<pictures::IndexedImage> frames = pictures::indexedFrames(animation);
    const QByteArray bytes = pictures::encodeAnimation(animation, frames);
    pictures::checkSplitsIntoFrames(animation, bytes, frames);
    write(path, bytes);
    std::printf("%-16s %5lld bytes %5lld ms, %d frames\n", qPrintable(animation.fileName),
                static_cast<long long>(bytes.size()), static_cast<long long>(clock.elapsed()),
                int(frames.size()));
}

void makeAnimations(const QDir& folder) {
    // mkpath(".") creates the folder and any missing parents; the loop stops at the first
    // animation that throws, keeping the files already written.
    if (!folder.mkpath(".")) throw std::runtime_error("cannot create the animation folder");
    for (const pictures::Animation& animation : pictures::beeld2Animations())
        makeAnimation(animation, folder.filePath(animation.fileName));
}

// The desktop's icon, one PNG per size: <folder>/<N>.png.
void writeIcons(const QString& folder) {
    if (!QDir(folder).mkpath(".")) throw std::runtime_error("cannot create the icon folder");
    for (int size : pictures::kIconSizes) {
        // The icon is encoded into memory first so the bytes pass through write and its QSaveFile;
        // for size 48 the file is <folder>/48.png.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!pictures::renderIcon(size).save(&buffer, "PNG"))
            throw std::runtime_error("cannot encode the icon");
        write(QDir(folder).filePath(QStringLiteral("%1.png").arg(size)), bytes);
    }
}

}  // namespace

// A mode is picked by argv[1] only when exactly two arguments follow the program name (argc == 3);
// errors print one line on stderr and return 1, and a wrong argument count returns 2.
int main(int argc, char** argv) {
    // Text needs a font database, and that needs a platform; no display is required.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--animations") == 0) {
        try {
            makeAnimations(QDir(QString::fromLocal8Bit(argv[2])));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "raadwoord_pictures: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    // Here ".png" is appended to each fileName, while the Beeld and stored pictures are written
    // under their fileName as it stands.
    if (argc == 3 && qstrcmp(argv[1], "--game4") == 0) {
        try {
            const QDir folder(QString::fromLocal8Bit(argv[2]));
            if (!folder.mkpath(".")) throw std::runtime_error("cannot create the picture folder");
            for (const pictures::Picture& picture : pictures::game4Pictures())
                make(picture, folder.filePath(picture.fileName + QStringLiteral(".png")));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "raadwoord_pictures: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0) {
        try {
            writeIcons(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "raadwoord_pictures: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    // Only a count other than three reaches this; three arguments whose first is none of the
    // options fall through to the default mode below, which takes argv[1] as the Beeld folder.
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s <Beeld folder> <logo PNG path>\n"
                     "       %s --animations <Beeld2 folder>\n"
                     "       %s --icons <icon folder>\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    try {
        const QDir beeld(QString::fromLocal8Bit(argv[1]));
        if (!beeld.mkpath(".")) throw std::runtime_error("cannot create the picture folder");
        for (const pictures::Picture& picture : pictures::beeldPictures())
            make(picture, beeld.filePath(picture.fileName));
        const QString logoPath = QString::fromLocal8Bit(argv[2]);
        // The stored pictures go into the logo's folder, not the Beeld folder, so that folder is
        // created before the logo is made.
        QFileInfo(logoPath).dir().mkpath(".");
        make(pictures::logoPicture(), logoPath);
        for (const pictures::Picture& picture : pictures::storedPictures())
            make(picture, QFileInfo(logoPath).dir().filePath(picture.fileName));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "raadwoord_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
