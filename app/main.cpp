/*
 * Creates the Qt application, runs the program with the system paths and returns its exit code.
 */
#include <QApplication>

#include "app/Program.h"
#include "media/Paths.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const media::SystemPaths paths;
    return app::runProgram(paths);
}
