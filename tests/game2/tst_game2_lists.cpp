/*
 * Reads every list file named by both category tables from DATA_DIR and walks its items with
 * media::ItemReader, recording the file that first held each word. A word met in a second file
 * fails with both file names, and a file that cannot be read fails with its own name.
 */
#include <QFile>
#include <QHash>
#include <QtTest>

#include "games/game2/Niveaus.h"
#include "media/TextFile.h"

// The shipped category lists: each word belongs to one category only, so a hint never misleads.
class Game2ListsTest : public QObject {
    Q_OBJECT
private slots:
    void noWordInTwoLists() {
        QHash<QString, QString> owner;
        for (bool setB : {false, true}) {
            for (const game2::Categorie& c : game2::categorieen(setB)) {
                const auto bytes = media::readFileBytes(QStringLiteral(DATA_DIR "/") + c.bestand);
                QVERIFY2(bytes, qPrintable(c.bestand));
                media::ItemReader reader(*bytes);
                while (!reader.atEnd()) {
                    // A missing item is taken as an empty string, so a second one anywhere also
                    // fails as a duplicate.
                    const QString word = reader.readItem().value_or(QString());
                    QVERIFY2(!owner.contains(word),
                             qPrintable(word + " in " + owner.value(word) + " and " + c.bestand));
                    owner.insert(word, c.bestand);
                }
            }
        }
    }
};

QTEST_MAIN(Game2ListsTest)
#include "tst_game2_lists.moc"
