/*
 * Returns Qt's folder paths as bytes in the encoding Qt uses for file names on this platform.
 */
#include "platform/kit/desktop_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace kit {

std::string configFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).toStdString();
}

std::string homeFolder() { return QFile::encodeName(QDir::homePath()).toStdString(); }

}  // namespace kit
