// A score file saved on a disk that fills up: the old file must stay whole and the save must
// report failure. The disk is a 64 KiB tmpfs mounted in a private mount namespace of a child
// process, which needs root (as CI has); elsewhere the test is skipped.
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "media/TextFile.h"

namespace {

enum ChildResult { kPassed = 0, kNoNamespace = 10, kSaveClaimedSuccess = 11, kOldFileHarmed = 12 };

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int saveOnAFullDisk(const QString& mountPoint) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        return kNoNamespace;
    const QString record = mountPoint + "/Raadwoord1.sco";
    const QByteArray old(" 3 \r\n 0 \r\n 1 \r\n 2 \r\n");
    {
        QFile file(record);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) return kNoNamespace;
    }
    // Fill every byte that is left.
    QFile filler(mountPoint + "/filler");
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray block(512, 'x');
    while (filler.write(block) > 0) {
    }
    filler.close();

    media::PrintWriter writer;
    for (int value : {4, 0, 5, 6}) writer.printNumber(value);
    if (writer.save(record)) return kSaveClaimedSuccess;
    return readAll(record) == old ? kPassed : kOldFileHarmed;
}

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void saveOnAFullDiskFailsAndKeepsTheOldFile();
};

void FullDiskTest::saveOnAFullDiskFailsAndKeepsTheOldFile() {
    if (geteuid() != 0) QSKIP("needs root for a private tmpfs");
    QTemporaryDir dir;
    const pid_t child = fork();
    if (child == 0) _exit(saveOnAFullDisk(dir.path()));
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    const int result = WEXITSTATUS(status);
    if (result == kNoNamespace) QSKIP("no private mount namespace here");
    QVERIFY2(result != kSaveClaimedSuccess, "the save reported success on a full disk");
    QCOMPARE(result, int(kPassed));
}

QTEST_GUILESS_MAIN(FullDiskTest)
#include "tst_full_disk.moc"
